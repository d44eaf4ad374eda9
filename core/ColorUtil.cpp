#include "core/ColorUtil.h"

#include "core/GameConfig.h"
#include "framework/XRandom.h"

#include <cctype>
#include <stdexcept>

namespace Core {

namespace {
void removeAll(std::string& text, const std::string& part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
}

float byteAt(const std::string& digits, size_t at) {
    return std::stoi(digits.substr(at, 2), nullptr, 16) / 255.f;
}
} // namespace

const std::array<Engine::Color, 20> ColorUtil::PanelColors = {
    rgb(38, 175, 85), rgb(38, 175, 119), rgb(38, 173, 175), rgb(38, 141, 175), rgb(38, 112, 175),
    rgb(38, 80, 175), rgb(83, 38, 175),  rgb(138, 38, 175), rgb(175, 38, 144), rgb(175, 38, 90),
    rgb(175, 38, 38), rgb(175, 80, 38),  rgb(175, 106, 38), rgb(175, 160, 38), rgb(85, 75, 5),
    rgb(255, 126, 0), rgb(223, 27, 110), rgb(29, 228, 99),  rgb(25, 158, 202), rgb(0, 0, 0),
};

Engine::Color ColorUtil::GetStageColor(Progress::StageMode stageMode, int level) {
    const int mode = static_cast<int>(stageMode);
    if (mode < 0 || mode > static_cast<int>(Progress::StageMode::Master) || level < 1 ||
        level > C::GameConfig::LevelCount)
        return Engine::Color::black();
    return PanelColors[mode * C::GameConfig::LevelCount + (level - 1)];
}

Engine::Color ColorUtil::GetRandomColor() {
    return PanelColors[Framework::XRandom::Range(0, static_cast<int>(PanelColors.size()))];
}

Engine::Color ColorUtil::HexToColor(const std::string& hex) {
    std::string digits = hex;
    removeAll(digits, "0x");
    removeAll(digits, "#");
    if (digits.size() < 6)
        throw std::invalid_argument("HexToColor: \"" + hex + "\" has fewer than six hexadecimal digits");
    for (unsigned char c : digits)
        if (!std::isxdigit(c))
            throw std::invalid_argument("HexToColor: \"" + hex +
                                        "\" holds a character that is not a hexadecimal digit");
    const float alpha = digits.size() == 8 ? byteAt(digits, 6) : 1.f;
    return {byteAt(digits, 0), byteAt(digits, 2), byteAt(digits, 4), alpha};
}

} // namespace Core
