// Temporary bodies so the API links while the real modules are written.
#include "platform/platform.h"

int BytesPerPixel(int f) { return f == PF_A8 || f == PF_I8 ? 1 : (f == PF_RGB888 || f == PF_BGR888) ? 3 : 4; }
bool FormatHasAlpha(int f) { return f == PF_A8 || f == PF_RGBA8888 || f == PF_BGRA8888; }
TPixmap::TPixmap(int w, int h, int f, int align)
    : data_(std::make_shared<std::vector<uint8_t>>()), width_(w), height_(h), format_(f)
{
    pitch_ = fullPitch_ = (w * BytesPerPixel(f) + align - 1) / align * align;
    data_->resize(size_t(pitch_) * h);
}
uint32_t TPixmap::ReadPixel(int, int) const { return 0; }
void TPixmap::WritePixel(int, int, uint32_t) {}
void TPixmap::ClearPixels(uint32_t) {}
PixmapPtr TPixmap::Window(int, int, int, int) { return nullptr; }
PixmapPtr CreatePixmap(int w, int h, int f, int a) { return std::make_shared<TPixmap>(w, h, f, a); }
PixmapPtr CopyPixmap(const PixmapPtr&) { return nullptr; }
PixmapPtr ConvertPixmap(const PixmapPtr&, int) { return nullptr; }
PixmapPtr ResizePixmap(const PixmapPtr&, int, int) { return nullptr; }
PixmapPtr MaskPixmap(const PixmapPtr&, int, int, int) { return nullptr; }
PixmapPtr PixmapWindow(const PixmapPtr&, int, int, int, int) { return nullptr; }
PixmapPtr XFlipPixmap(const PixmapPtr&) { return nullptr; }
PixmapPtr YFlipPixmap(const PixmapPtr&) { return nullptr; }
int PixmapWidth(const PixmapPtr& p) { return p ? p->Width() : 0; }
int PixmapHeight(const PixmapPtr& p) { return p ? p->Height() : 0; }
int PixmapFormat(const PixmapPtr& p) { return p ? p->Format() : 0; }
int PixmapPitch(const PixmapPtr& p) { return p ? p->Pitch() : 0; }
uint8_t* PixmapPixelPtr(const PixmapPtr& p, int x, int y) { return p ? p->PixelPtr(x, y) : nullptr; }
uint32_t ReadPixel(const PixmapPtr&, int, int) { return 0; }
void WritePixel(const PixmapPtr&, int, int, uint32_t) {}
void ClearPixels(const PixmapPtr&, uint32_t) {}
PixmapPtr LoadPixmap(const std::string&) { return nullptr; }
PixmapPtr LoadPixmapPNG(const std::string&) { return nullptr; }
PixmapPtr LoadPixmapJPeg(const std::string&) { return nullptr; }
PixmapPtr LoadPixmapBMP(const std::string&) { return nullptr; }
PixmapPtr LoadPixmapFromMemory(const void*, size_t) { return nullptr; }
bool SavePixmapPNG(const PixmapPtr&, const std::string&, int) { return false; }
bool SavePixmapJPeg(const PixmapPtr&, const std::string&, int) { return false; }

bool TStream::Eof() const { return Pos() >= Size(); }
uint8_t TStream::ReadByte() { return 0; }
int16_t TStream::ReadShort() { return 0; }
int32_t TStream::ReadInt() { return 0; }
int64_t TStream::ReadLong() { return 0; }
float TStream::ReadFloat() { return 0; }
double TStream::ReadDouble() { return 0; }
void TStream::WriteByte(uint8_t) {}
void TStream::WriteShort(int16_t) {}
void TStream::WriteInt(int32_t) {}
void TStream::WriteLong(int64_t) {}
void TStream::WriteFloat(float) {}
void TStream::WriteDouble(double) {}
std::string TStream::ReadBytes(size_t) { return {}; }
void TStream::WriteBytes(std::string_view) {}
std::string TStream::ReadLine() { return {}; }
void TStream::WriteLine(std::string_view) {}
void TStream::WriteString(std::string_view) {}
std::string TStream::ReadAllText() { return {}; }
StreamPtr CreateBankStream(std::vector<uint8_t>) { return nullptr; }
StreamPtr CreateStaticBankStream(const void*, size_t) { return nullptr; }
std::vector<uint8_t> BankStreamBytes(const StreamPtr&) { return {}; }
StreamPtr ReadStream(const std::string&) { return nullptr; }
StreamPtr WriteStream(const std::string&) { return nullptr; }
StreamPtr OpenStream(const std::string&, bool, bool) { return nullptr; }
void CloseStream(const StreamPtr&) {}
bool LoadBytes(const std::string&, std::vector<uint8_t>&) { return false; }
bool LoadBytes(const std::string&, std::string&) { return false; }
bool LoadTextLines(const std::string&, std::vector<std::string>&) { return false; }
bool SaveBytes(const std::string&, const void*, size_t) { return false; }
bool SaveTextLines(const std::string&, const std::vector<std::string>&) { return false; }
std::string UrlPath(const std::string& u) { return u; }
bool UrlIsIncbin(const std::string&) { return false; }

void RegisterIncbin(std::string_view, const void*, size_t) {}
TIncbinFile FindIncbin(std::string_view) { return {}; }
bool IncbinExists(std::string_view) { return false; }
std::vector<std::string> IncbinNames() { return {}; }

std::string FixPath(const std::string& p) { return p; }
int FileType(const std::string&) { return 0; }
bool FileExists(const std::string&) { return false; }
int64_t FileSize(const std::string&) { return -1; }
int64_t FileTime(const std::string&) { return 0; }
std::vector<std::string> LoadDir(const std::string&) { return {}; }
bool CreateDir(const std::string&, bool) { return false; }
bool DeleteDir(const std::string&, bool) { return false; }
bool DeleteFile(const std::string&) { return false; }
bool CopyFile(const std::string&, const std::string&) { return false; }
bool CopyDir(const std::string&, const std::string&) { return false; }
bool RenameFile(const std::string&, const std::string&) { return false; }
std::string CurrentDir() { return {}; }
std::string ExtractDir(const std::string&) { return {}; }
std::string ExtractExt(const std::string&) { return {}; }
std::string StripDir(const std::string& p) { return p; }
std::string StripExt(const std::string& p) { return p; }
std::string StripAll(const std::string& p) { return p; }
std::string RealPath(const std::string& p) { return p; }

struct TImage::Gpu {};
TImage::TImage(int w, int h, int frames, int flags) : width_(w), height_(h), flags_(flags)
{
    for (int i = 0; i < frames; ++i) pixmaps_.push_back(CreatePixmap(w, h));
}
TImage::~TImage() = default;
void TImage::SetPixmap(int f, PixmapPtr p) { pixmaps_[f] = std::move(p); }
void TImage::Changed(int) {}
void AutoImageFlags(int) {}
int GetAutoImageFlags() { return MASKEDIMAGE | FILTEREDIMAGE; }
void AutoMidHandle(bool) {}
void SetMaskColor(int, int, int) {}
void GetMaskColor(int& r, int& g, int& b) { r = g = b = 0; }
ImagePtr LoadImage(const std::string&, int) { return nullptr; }
ImagePtr LoadImage(const PixmapPtr&, int) { return nullptr; }
ImagePtr LoadAnimImage(const std::string&, int, int, int, int, int) { return nullptr; }
ImagePtr LoadAnimImage(const PixmapPtr&, int, int, int, int, int) { return nullptr; }
ImagePtr CreateImage(int w, int h, int frames, int flags) { return std::make_shared<TImage>(w, h, frames, flags); }
int ImageWidth(const ImagePtr& i) { return i ? i->Width() : 0; }
int ImageHeight(const ImagePtr& i) { return i ? i->Height() : 0; }
int ImageFrames(const ImagePtr& i) { return i ? i->Frames() : 0; }
void SetImageHandle(const ImagePtr& i, float x, float y) { if (i) i->SetHandle(x, y); }
void MidHandleImage(const ImagePtr& i) { if (i) i->SetHandle(i->Width() / 2.f, i->Height() / 2.f); }
PixmapPtr LockImage(const ImagePtr& i, int f, bool, bool) { return i ? i->Pixmap(f) : nullptr; }
void UnlockImage(const ImagePtr&, int) {}

struct TImageFont::Impl {};
TImageFont::TImageFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
TImageFont::~TImageFont() = default;
int TImageFont::Height() const { return 0; }
int TImageFont::Ascent() const { return 0; }
int TImageFont::Size() const { return 0; }
int TImageFont::Style() const { return 0; }
int TImageFont::TextWidth(std::string_view) { return 0; }
FontPtr LoadImageFont(const std::string&, int, int) { return nullptr; }
FontPtr LoadImageFontFromMemory(const void*, size_t, int, int) { return nullptr; }
FontPtr DefaultImageFont() { return nullptr; }
int TextWidth(const FontPtr&, std::string_view) { return 0; }
int TextHeight(const FontPtr&) { return 0; }

static TDrawState g_state;
void SetColor(int r, int g, int b) { g_state.r = r; g_state.g = g; g_state.b = b; }
void GetColor(int& r, int& g, int& b) { r = g_state.r; g = g_state.g; b = g_state.b; }
void SetAlpha(float a) { g_state.alpha = a; }
float GetAlpha() { return g_state.alpha; }
void SetBlend(int b) { g_state.blend = b; }
int GetBlend() { return g_state.blend; }
void SetClsColor(int r, int g, int b) { g_state.clsR = r; g_state.clsG = g; g_state.clsB = b; }
void GetClsColor(int& r, int& g, int& b) { r = g_state.clsR; g = g_state.clsG; b = g_state.clsB; }
void SetViewport(int x, int y, int w, int h) { g_state.vx = x; g_state.vy = y; g_state.vw = w; g_state.vh = h; }
void GetViewport(int& x, int& y, int& w, int& h) { x = g_state.vx; y = g_state.vy; w = g_state.vw; h = g_state.vh; }
void SetOrigin(float x, float y) { g_state.originX = x; g_state.originY = y; }
void GetOrigin(float& x, float& y) { x = g_state.originX; y = g_state.originY; }
void SetHandle(float x, float y) { g_state.handleX = x; g_state.handleY = y; }
void GetHandle(float& x, float& y) { x = g_state.handleX; y = g_state.handleY; }
void SetRotation(float d) { g_state.rotation = d; }
float GetRotation() { return g_state.rotation; }
void SetScale(float x, float y) { g_state.scaleX = x; g_state.scaleY = y; }
void GetScale(float& x, float& y) { x = g_state.scaleX; y = g_state.scaleY; }
void SetTransform(float d, float x, float y) { SetRotation(d); SetScale(x, y); }
void SetLineWidth(float w) { g_state.lineWidth = w; }
float GetLineWidth() { return g_state.lineWidth; }
void SetImageFont(const FontPtr& f) { g_state.font = f; }
FontPtr GetImageFont() { return g_state.font; }
TDrawState GetDrawState() { return g_state; }
void SetDrawState(const TDrawState& s) { g_state = s; }
void ResetDrawState() { g_state = TDrawState(); }
void Cls() {}
void Plot(float, float) {}
void DrawLine(float, float, float, float, bool) {}
void DrawRect(float, float, float, float) {}
void DrawOval(float, float, float, float) {}
void DrawPoly(const float*, int) {}
void DrawImage(const ImagePtr&, float, float, int) {}
void DrawImageRect(const ImagePtr&, float, float, float, float, int) {}
void DrawSubImageRect(const ImagePtr&, float, float, float, float, float, float, float, float, float, float, int) {}
void TileImage(const ImagePtr&, float, float, int) {}
void DrawPixmap(const PixmapPtr&, int, int) {}
void DrawText(std::string_view, float, float) {}
int TextWidth(std::string_view t) { return TextWidth(g_state.font, t); }
int TextHeight(std::string_view) { return TextHeight(g_state.font); }
PixmapPtr GrabPixmap(int, int, int, int) { return nullptr; }
void GrabImage(const ImagePtr&, int, int, int) {}
uint32_t GetScreenPixel(int, int) { return 0; }
void Push2DState() {}
void Pop2DState() {}
void Refresh2DState() {}

std::vector<TGraphicsMode> GraphicsModes() { return {}; }
int CountGraphicsModes() { return 0; }
bool GetGraphicsMode(int, int&, int&, int&, int&) { return false; }
TGraphicsMode DesktopMode() { return {}; }
bool Graphics(int, int, int, int, int) { return true; }
void EndGraphics() {}
bool GraphicsOpen() { return false; }
int GraphicsWidth() { return 0; }
int GraphicsHeight() { return 0; }
int GraphicsDepth() { return 0; }
int GraphicsHertz() { return 0; }
bool GraphicsFullScreen() { return false; }
void SetGraphicsFullScreen(bool) {}
void Flip(int) {}
void SetAppTitle(const std::string&) {}
std::string AppTitle() { return {}; }

int KeyHit(int) { return 0; }
bool KeyDown(int) { return false; }
void FlushKeys() {}
int WaitKey() { return 0; }
int GetChar() { return 0; }
int MouseX() { return 0; }
int MouseY() { return 0; }
int MouseZ() { return 0; }
int MouseXSpeed() { return 0; }
int MouseYSpeed() { return 0; }
int MouseZSpeed() { return 0; }
int MouseHit(int) { return 0; }
bool MouseDown(int) { return false; }
int WaitMouse() { return 0; }
void FlushMouse() {}
void MoveMouse(int, int) {}
void HideMouse() {}
void ShowMouse() {}
bool MouseVisible() { return true; }
int JoyCount() { return 0; }
std::string JoyName(int) { return {}; }
float JoyX(int) { return 0; }
float JoyY(int) { return 0; }
float JoyZ(int) { return 0; }
float JoyR(int) { return 0; }
float JoyU(int) { return 0; }
float JoyV(int) { return 0; }
float JoyHat(int) { return -1; }
bool JoyDown(int, int) { return false; }
int JoyHit(int, int) { return 0; }
void FlushJoy(int) {}
void PostKeyDown(int) {}
void PostKeyUp(int) {}
void PostText(const std::string&) {}
void PostMouseMove(int, int) {}
void PostMouseDown(int) {}
void PostMouseUp(int) {}
void PostMouseWheel(int) {}
void ResetInput() {}
int VirtualKeyFromSdl(int, int) { return 0; }

TSound::TSound(std::vector<int16_t> s, int c, int r, int f) : samples_(std::move(s)), channels_(c), rate_(r), flags_(f) {}
SoundPtr LoadSound(const std::string&, int) { return nullptr; }
SoundPtr LoadSoundFromMemory(const void*, size_t, int) { return nullptr; }
SoundPtr CreateSound(std::vector<int16_t> s, int c, int r, int f) { return std::make_shared<TSound>(std::move(s), c, r, f); }
ChannelPtr AllocChannel() { return nullptr; }
ChannelPtr PlaySound(const SoundPtr&, const ChannelPtr&) { return nullptr; }
ChannelPtr CueSound(const SoundPtr&, const ChannelPtr&) { return nullptr; }
void StopChannel(const ChannelPtr&) {}
void PauseChannel(const ChannelPtr&) {}
void ResumeChannel(const ChannelPtr&) {}
void SetChannelVolume(const ChannelPtr&, float) {}
void SetChannelPan(const ChannelPtr&, float) {}
void SetChannelRate(const ChannelPtr&, float) {}
bool ChannelPlaying(const ChannelPtr&) { return false; }
float ChannelVolume(const ChannelPtr&) { return 0; }
void MixAudio(int16_t* out, int frames) { for (int i = 0; i < frames * 2; ++i) out[i] = 0; }
void StopAllChannels() {}
bool OpenAudio() { return false; }
void CloseAudio() {}
bool AudioOpen() { return false; }
std::string AudioDriverName() { return "Null"; }
bool ProbeOpenAL(std::string*) { return false; }

void SetNullBackend(bool) {}
bool NullBackend() { return true; }
int MilliSecs() { return 0; }
void Delay(int) {}
void PollSystem() {}
bool AppTerminate() { return false; }
void SetAppTerminate(bool) {}
bool AppSuspended() { return false; }
int AddSystemHook(std::function<void(SystemEvent)>) { return 0; }
void RemoveSystemHook(int) {}
void Notify(const std::string&, bool) {}
bool Confirm(const std::string&, bool) { return true; }
int Proceed(const std::string&, bool) { return 1; }
void SetDialogDefaults(bool, int) {}
bool UrlAllowed(const std::string&) { return false; }
bool OpenURL(const std::string&) { return false; }
std::string AppFile() { return {}; }
std::string AppDir() { return {}; }
void SetPlatformLog(std::function<void(const std::string&)>) {}
void PlatformLog(const std::string&) {}
