#pragma once
// What the OpenGL driver offers, read when the engine's graphics start.
#include <string>

namespace e3d {

struct THardwareInfo {
    static std::string Vendor, Renderer, OGLVersion, Extensions;
    static int VBOSupport, GLTCSupport, S3TCSupport, AnIsoSupport, MultiTexSupport, TexBlendSupport,
        CubemapSupport, DepthmapSupport, VPSupport, FPSupport, ShaderSupport, VSSupport, FSSupport, SLSupport;
    static int MaxTextures, MaxTexSize, MaxLights;
    // 1 when GL_ARB_imaging is offered (the colour matrix stack exists).
    static int ImagingSupport;

    // Reads the driver's strings and limits (nothing without a window).
    static int GetInfo();
    // The extension flags from an extension string.
    static void ParseExtensions(const std::string& extensions);
    // The report; toFile writes "TessixLog.txt" into the save folder, else
    // standard output.
    static int DisplayInfo(int toFile = 0);
    static std::string Report();
};

struct TUtility {
    static float UpdateValue(float current, float target, float rate) { return current + rate * (target - current); }
};

} // namespace e3d
