// Stage files: the one reader of the game and the stage tool.
#include "FuzzSupport.h"

#include "core/model/StageFile.h"
#include "core/model/StageLoadError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const Core::Stage stage = Core::StageFile::Read(FuzzSupport::Text(data, size), "Levels/Fuzz");
        // What the game asks of a stage it builds.
        for (const auto& cell : stage.Cells())
            (void)stage.OrderAt(cell.at);
        (void)stage.ToRows();
    } catch (const Core::StageLoadError&) {
    }
    return 0;
}
