#pragma once

#include "engine/Backend.h"

#include <string>
#include <vector>

namespace Engine {

// Sound as the headless backend heard it: every call, in order.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Call {
        std::string action; // "play", "pause", "resume", "stop", "volume"
        std::string clip;
        float volume = 0;
        bool loop = false;
        int voice = -1;
    };

    int play(const AudioClip& clip, float volume, bool loop) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;

    std::vector<Call> calls;
    // Names of the clips started, in order.
    std::vector<std::string> played() const;

private:
    struct Voice {
        std::string clip;
        bool playing = false;
    };
    void record(const std::string& action, int voice, float volume = 0);
    void setPlaying(const std::string& action, int voice, bool playing);
    std::vector<Voice> _voices;
};

// A deterministic backend for tests: a fixed screen, no window, and a record of every frame
// drawn, every sound played and every link opened.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(Vec2 screen = {540, 960}, float dpi = 160) : _screen(screen), _dpi(dpi) {}

    Vec2 screenSize() const override { return _screen; }
    float dpi() const override { return _dpi; }
    void render(const DrawList& frame) override {
        lastFrame = frame;
        ++framesRendered;
    }
    AudioDevice& audio() override { return sound; }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }
    void setClipboard(const std::string& text) override { clipboard = text; }
    bool share(const std::string& subject, const std::string& text, const std::string& url) override {
        if (hasShareSheet) shared.push_back(subject + "|" + text + "|" + url);
        return hasShareSheet;
    }
    void setNotification(int id, const std::string& title, const std::string& message, int dayOfWeek,
                         int hour, int minute) override {
        notificationCalls.push_back("set " + std::to_string(id) + " " + title + "|" + message + " " +
                                    std::to_string(dayOfWeek) + " " + std::to_string(hour) + ":" +
                                    std::to_string(minute));
    }
    void cancelNotification(int id) override { notificationCalls.push_back("cancel " + std::to_string(id)); }
    void clearBadges() override { notificationCalls.push_back("clear badges"); }

    void setScreenSize(Vec2 size) { _screen = size; }

    DrawList lastFrame;
    int framesRendered = 0;
    RecordingAudioDevice sound;
    std::vector<std::string> openedUrls;
    std::string clipboard;
    // A platform with a share sheet (a phone's browser) takes shares there; none by default, as
    // on the desktop.
    bool hasShareSheet = false;
    std::vector<std::string> shared; // subject|text|url
    // What was handed to the platform's notifications, one call a line.
    std::vector<std::string> notificationCalls;

private:
    Vec2 _screen;
    float _dpi;
};

} // namespace Engine
