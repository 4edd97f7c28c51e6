/*
 * Collects what the OpenGL driver reports and formats it as text. GetInfo reads strings and limits
 * and passes the extension string to ParseExtensions, which sets the flags; Report builds its text
 * from the stored values, and DisplayInfo sends that to standard output or to a file. The values
 * are static and shared by the whole program, so GetInfo has to run with a graphics context open
 * before a report describes the driver.
 */
#include "engine3d/render/hardware_info.h"

#include "app/volumes.h"
#include "engine3d/render/gl_common.h"

#include <cstdio>
#include <fstream>

namespace e3d {

std::string THardwareInfo::Vendor, THardwareInfo::Renderer, THardwareInfo::OGLVersion, THardwareInfo::Extensions;
int THardwareInfo::VBOSupport = 0, THardwareInfo::GLTCSupport = 0, THardwareInfo::S3TCSupport = 0,
    THardwareInfo::AnIsoSupport = 0, THardwareInfo::MultiTexSupport = 0, THardwareInfo::TexBlendSupport = 0,
    THardwareInfo::CubemapSupport = 0, THardwareInfo::DepthmapSupport = 0, THardwareInfo::VPSupport = 0,
    THardwareInfo::FPSupport = 0, THardwareInfo::ShaderSupport = 0, THardwareInfo::VSSupport = 0,
    THardwareInfo::FSSupport = 0, THardwareInfo::SLSupport = 0;
int THardwareInfo::MaxTextures = 0, THardwareInfo::MaxTexSize = 0, THardwareInfo::MaxLights = 0;
int THardwareInfo::ImagingSupport = 0;

// Every extension flag is assigned anew, so nothing is left over from an earlier string. The
// texture and light limits are not touched.
void THardwareInfo::ParseExtensions(const std::string& ext)
{
    Extensions = ext;
    auto has = [&](const char* name) { return ext.find(name) != std::string::npos ? 1 : 0; };
    VBOSupport = has("GL_ARB_vertex_buffer_object");
    GLTCSupport = has("GL_ARB_texture_compression");
    S3TCSupport = has("GL_EXT_texture_compression_s3tc");
    AnIsoSupport = has("GL_EXT_texture_filter_anisotropic");
    MultiTexSupport = has("GL_ARB_multitexture");
    TexBlendSupport = has("GL_EXT_texture_env_combine");
    CubemapSupport = has("GL_ARB_texture_cube_map");
    DepthmapSupport = has("GL_ARB_depth_texture");
    VPSupport = has("GL_ARB_vertex_program");
    FPSupport = has("GL_ARB_fragment_program");
    ShaderSupport = has("GL_ARB_shader_objects");
    VSSupport = has("GL_ARB_vertex_shader");
    FSSupport = has("GL_ARB_fragment_shader");
    SLSupport = has("GL_ARB_shading_language_100");
    // Shader objects count only when both stages exist, so this test has to follow the two
    // searches it reads.
    if (VSSupport == 0 || FSSupport == 0) ShaderSupport = 0;
    ImagingSupport = has("GL_ARB_imaging");
}

int THardwareInfo::GetInfo()
{
    // Without a context the stored values stay as they are; the result is 0 either way.
    if (!HaveGL()) return 0;
    auto str = [](GLenum e) {
        // glGetString returns null on an error, and a std::string must not be built from null, so
        // that case becomes an empty string.
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    Vendor = str(GL_VENDOR);
    Renderer = str(GL_RENDERER);
    OGLVersion = str(GL_VERSION);
    ParseExtensions(str(GL_EXTENSIONS));
    glGetIntegerv(GL_MAX_TEXTURE_UNITS, &MaxTextures);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &MaxTexSize);
    glGetIntegerv(GL_MAX_LIGHTS, &MaxLights);
    return 0;
}

std::string THardwareInfo::Report()
{
    std::string r = "Tessix Hardwareinfo:\n\nVendor:         " + Vendor + "\nRenderer:       " + Renderer +
                    "\nOpenGL-Version: " + OGLVersion + "\n\nMax Texture Units: " + std::to_string(MaxTextures) +
                    "\nMax Texture Size:  " + std::to_string(MaxTexSize) +
                    "\nMax Lights:        " + std::to_string(MaxLights) + "\n\nOpenGL Extensions:\n";
    // One name per blank-ended piece: a name after the last blank is not written.
    size_t start = 0;
    // For "A B " the blanks at 1 and 3 give the pieces "A" and "B"; the search from 4 then finds
    // nothing and ends the loop.
    for (size_t sp = Extensions.find(' '); sp != std::string::npos; sp = Extensions.find(' ', start)) {
        r += Extensions.substr(start, sp - start) + "\n";
        start = sp + 1;
    }
    r += "\n- Ready -\n";
    return r;
}

int THardwareInfo::DisplayInfo(int toFile)
{
    const std::string report = Report();
    if (!toFile) {
        std::fputs(report.c_str(), stdout);
        return 0;
    }
    std::string crlf;
    for (char c : report) {
        // The file is opened in binary mode, so no platform adds carriage returns of its own to
        // the ones put in here.
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    // The temporary stream is closed at the end of the statement, and an earlier log is replaced.
    std::ofstream(gSaveLoc + "TessixLog.txt", std::ios::binary) << crlf;
    return 0;
}

} // namespace e3d
