/*
 * Turns pointer positions into cells of a grid and counts the presses in each, from StartHeatMap
 * until StopHeatMap.
 */
#include "crosspromotion/controls/TouchCounterRecorder.h"

#include "engine/scene/loop/Input.h"
#include "engine/scene/loop/Screen.h"
#include "platform/data/Encoding.h"

using Engine::Screen;
using Engine::Vec2;

REGISTER_COMPONENT(TouchCounterRecorder);

void TouchCounterRecorder::Describe(Engine::Fields<TouchCounterRecorder>& fields) {
    fields.Field("recordGridSize", &TouchCounterRecorder::SetRecordGridSize);
}

void TouchCounterRecorder::SetRecordGridSize(Vec2 columnsAndRows) {
    // At least one column and one row. A new size reaches the counters only at the next
    // ResetHeatMap.
    m_recordGridSize = glm::max(glm::ivec2(columnsAndRows), 1);
}

void TouchCounterRecorder::StartHeatMap(bool isHTML) {
    m_isHTML = isHTML;
    ResetHeatMap();
}

void TouchCounterRecorder::ResetHeatMap() {
    m_gridCounterData.assign(static_cast<size_t>(m_recordGridSize.x) * m_recordGridSize.y, 0);
    m_startedHeatMap = true;
}

std::string TouchCounterRecorder::GetBase64() const {
    return Platform::EncodeBase64(std::string(m_gridCounterData.begin(), m_gridCounterData.end()));
}

void TouchCounterRecorder::RecordMousePress(float x, float y) {
    UpdateCounter(x, Screen::Size().y - y);
}

void TouchCounterRecorder::UpdateCounter(float x, float y) {
    const Vec2 grid = m_recordGridSize;
    const Vec2 cell = glm::floor(Vec2(x, y) * (grid / Screen::Size()));
    // On a 1000 by 2000 screen with a 5 by 10 grid, a press 450 across and 300 down falls in
    // column 2 of row 1, which is index 7.
    const float index = grid.x * cell.y + cell.x;
    // Before the first reset there are no counters, so nothing is counted.
    if (index >= 0 && index < static_cast<float>(m_gridCounterData.size()))
        ++m_gridCounterData[static_cast<size_t>(index)];
}

void TouchCounterRecorder::Update() {
    if (!m_startedHeatMap || m_isHTML || !Engine::Input::PointerPressed()) return;
    const Vec2 position = Engine::Input::PointerPosition();
    RecordMousePress(position.x, position.y);
}
