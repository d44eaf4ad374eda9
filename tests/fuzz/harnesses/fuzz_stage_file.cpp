// Stage files: the one reader of the game and the stage tool.
#include "FuzzSupport.h"

#include "core/model/StageFile.h"
#include "core/model/StageLoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Core::Stage stage = Core::StageFile::Read(FuzzSupport::Text(data, size), "Levels/Fuzz");
        // What the game and the tool ask of a stage: its cells by solution number.
        for (int order = 1; order <= stage.CountPanel(); ++order)
            (void)stage.CellNumbered(order);
    } catch (const Core::StageLoadError&) {
    }
    return 0;
}
