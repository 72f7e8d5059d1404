#pragma once

#include <string>

#include "engine/Engine.h"

/// Counts presses in a coarse grid over the screen. It reads the raw pointer, as the game's is shut off during ads.
class TouchCounterRecorder final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TouchCounterRecorder>& fields);

    /// Over a web page it counts only the presses that it is told of.
    void StartHeatMap(bool isHTML);
    void ResetHeatMap();
    void StopHeatMap() { m_startedHeatMap = false; }

    /// One byte for each cell, which wraps, row by row from the top left.
    std::string GetBase64() const;

    /// In pixels from the bottom left, and from the top left.
    void RecordMousePress(float x, float y);
    void UpdateCounter(float x, float y);

private:
    void Update() override;
    void SetRecordGridSize(Engine::Vec2 columnsAndRows);

    glm::ivec2 m_recordGridSize{5, 10};
    std::vector<uint8_t> m_gridCounterData;
    bool m_startedHeatMap = false;
    bool m_isHTML = false;
};
