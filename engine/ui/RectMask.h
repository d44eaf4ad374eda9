#pragma once

#include "engine/Component.h"

namespace Engine::Ui {

// Clips everything below its node to its rectangle (scrolling and paging views).
class RectMask : public Component {};

} // namespace Engine::Ui
