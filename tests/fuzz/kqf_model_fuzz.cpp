// Model files (.kqf): any bytes give a model or nothing, and a model that
// loads can be posed and animated.
#include "engine3d/scene/global.h"
#include "engine3d/scene/model.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int init = e3d::TGlobal::InitEngineModule();
    (void)init;
    const std::string path = fuzzsupport::WriteInput("Media/Fuzz/model.kqf", data, size);
    if (e3d::MeshPtr mesh = e3d::TModel::LoadAnimKQF(path)) {
        (void)mesh->CountChildren();
        (void)mesh->ExtractAnimSeq(0, 1);
        for (float t : {0.0f, 0.5f, 1.0f, 3.0f}) (void)mesh->SetAnimTime(t);
        (void)mesh->Animate(1, 1.0f, 0, 0);
        (void)e3d::TGlobal::UpdateWorld(1.0f);
    }
    (void)e3d::TGlobal::ClearWorld(1, 1, 1);
    return 0;
}
