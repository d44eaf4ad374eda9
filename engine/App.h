#pragma once

#include "engine/Backend.h"
#include "engine/Handle.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace Engine {

class Component;

// Progress of a background scene load; isDone once the new scene's start step has run.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
};

// The running game: scenes, the frame loop and the services every node uses. One App exists at
// a time and is reached through App::get().
//
// One frame: platform events (already reported) -> input -> scene load step -> start / update
// -> routines -> tweens -> draw -> end-of-frame routines -> deferred destroys -> posted callbacks.
class App {
public:
    using SceneBuilder = std::function<void()>;

    explicit App(Backend& backend);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& get();
    static bool exists() { return _instance != nullptr; }

    Backend& backend() { return _backend; }
    Input& input() { return _input; }
    RoutineScheduler& routines() { return _routines; }
    TweenManager& tweens() { return _tweens; }

    // What a scene reads of the resource folder: any of it, which a background load of the scene
    // waits for when a part is still arriving (LaterResources), or only what the first frame
    // needs, there from the start.
    enum class Reads { AnyResource, FirstFrameResources };

    // Scenes: a builder creates the scene's nodes (they land in the active scene).
    void registerScene(const std::string& name, SceneBuilder builder, Reads reads = Reads::AnyResource);
    bool hasScene(const std::string& name) const { return _builders.count(name) > 0; }
    // Replaces the active scene now (the first scene of the program).
    void loadScene(const std::string& name);
    // Replaces the active scene at the next frame's load step.
    std::shared_ptr<SceneLoad> loadSceneAsync(const std::string& name);
    Scene& activeScene() { return *_active; }
    Scene& keptScene() { return *_kept; }

    // One frame advancing game time by delta seconds.
    void frame(float delta);
    void setTargetFrameRate(int fps) { _targetFrameRate = fps; }
    int targetFrameRate() const { return _targetFrameRate; }

    // Platform notifications.
    void pause(bool paused);
    void quit();
    bool quitRequested() const { return _quitRequested; }
    bool isPaused() const { return _paused; }

    // Runs fn on the frame thread at the end of the next frame; callable from any thread, and
    // ends the frame loop's rest.
    void post(std::function<void()> fn);
    // Ends the frame loop's rest, from any thread: what another thread made (a sound clip) is
    // looked for by the next frame. The frame loop says how (none: nothing rests).
    // Static, so a thread that may outlive the app can call it.
    static void wake();
    static void setWaker(std::function<void()> waker);

    // Draw list of the last frame.
    const DrawList& lastFrame() const { return _lastFrame; }
    // After a frame: the seconds of game time before the next frame has anything to do. None
    // while anything is under way (a running tween, a routine waiting on a frame, a scene load, a
    // posted callback or one that ran in the frame, whose news the next frame's updates read, a
    // touch or key, a frame that drew something new); until the first tween's
    // delay ends or the first routine resumes otherwise, infinity when nothing waits. The frame
    // loop may sleep that long, waking for input.
    double restSeconds();

    // Node side.
    void scheduleDestroy(Node* node);
    void forEachRoot(const std::function<void(Node&)>& fn);
    // Every live node with the tag, in the loaded scenes, in tree order.
    std::vector<Node*> findWithTag(const std::string& tag);
    // The components that are a T of every node active in the loaded scenes, in tree order
    // (disabled ones too). Gathered again only once the tree has changed (Node::treeVersion):
    // every frame asks, and in most nothing came, went or turned on or off.
    template <typename T> std::vector<T*> activeComponents();

private:
    void runLoadStep();
    void replaceScene(const std::string& name);
    void startPending(const std::vector<Component*>& components);
    void destroyPending();
    void runPosted();
    template <typename Fn> void forEachLiveComponent(const std::vector<Component*>& components, Fn&& fn);
    template <typename Fn> void forEachLiveComponent(Fn&& fn);

    static inline App* _instance = nullptr;
    static inline std::mutex _wakerMutex;
    static inline std::function<void()> _waker;

    Backend& _backend;
    Input _input;
    RoutineScheduler _routines;
    TweenManager _tweens;
    std::map<std::string, SceneBuilder> _builders;
    std::set<std::string> _readingFirstFrameResources;
    std::unique_ptr<Scene> _kept;
    std::unique_ptr<Scene> _active;
    std::shared_ptr<SceneLoad> _pendingLoad;
    // Handles: a queued node can be freed before the queue runs (its scene replaced meanwhile).
    std::vector<Handle<Node>> _destroyQueue;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    bool _ranPosted = false;
    // activeComponents' answers by type, each with the tree version it was gathered at.
    struct Gathered {
        const void* type;
        uint64_t treeVersion;
        std::vector<void*> components;
    };
    template <typename T> static constexpr char typeKey = 0;
    std::vector<Gathered> _gathered;
    DrawList _lastFrame;
    bool _lastFrameChanged = true;
    int _targetFrameRate = 60;
    bool _paused = false;
    bool _quitRequested = false;
};

template <typename T> std::vector<T*> App::activeComponents() {
    const void* key = &typeKey<T>;
    auto gathered =
        std::find_if(_gathered.begin(), _gathered.end(), [key](const Gathered& g) { return g.type == key; });
    if (gathered == _gathered.end()) gathered = _gathered.insert(_gathered.end(), Gathered{key, 0, {}});
    std::vector<T*> found;
    if (gathered->treeVersion == Node::treeVersion()) {
        found.reserve(gathered->components.size());
        for (void* c : gathered->components)
            found.push_back(static_cast<T*>(c));
        return found;
    }
    for (Scene* scene : {_active.get(), _kept.get()})
        for (const auto& root : scene->roots())
            root->collect<T>(found, false);
    gathered->treeVersion = Node::treeVersion();
    gathered->components.assign(found.begin(), found.end());
    return found;
}

} // namespace Engine
