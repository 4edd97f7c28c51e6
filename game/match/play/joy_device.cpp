/*
 * Turns one step of key, mouse or joystick state into movement and aiming vectors, headings and
 * request flags on the device record. Update drives it in a fixed order: axes, vector lengths,
 * headings, then kicks, sprint and call, since later steps read what earlier ones wrote. Keyboard
 * axes, the sprint count and the call time carry over from step to step, so a device needs steady
 * updates. Input is read through ControlInput, so the source can be swapped without touching this
 * code.
 */
#include "game/match/play/joy_device.h"

#include "app/globals.h"
#include "app/volumes.h"
#include "game/match/play/input_source.h"
#include "game/match/core/match_clock.h"
#include "game/match/core/match_engine.h"
#include "game/match/core/tuning.h"
#include "game/worldcore/number_adjust.h"
#include "game/worldcore/pitch_geometry.h"

#include <array>
#include <cmath>
#include <cstdlib>

long long TJoyDevice::lastkeyboard = 0;
TJoyDevice* globaljoydevice1 = nullptr;

namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kDegPerRad = 57.29577951308232f;
constexpr int kPort = 0;
constexpr int kInPlay = 1;

// The same table serves both constructors, so a new tuning value needs one entry here.
const std::array<TTuningKey<TJoyDevice>, 1> kKeys = {{
    IntKey<TJoyDevice>("cKeyboardResponse", 0, 2000, &TJoyDevice::cKeyboardResponse),
}};

// The bounds are exclusive: 0.19 becomes 0, while 0.2 passes unchanged.
float DeadZone(float a) { return (a > -kDeadZone && a < kDeadZone) ? 0.0f : a; }

long long Now() { return MatchMillisecs(); }

// The hook wins over the engine's stored mode. With neither present the mode is 0, which leaves
// headings unturned.
int CamDirection()
{
    if (JoyDeviceHooks().camDirection) return JoyDeviceHooks().camDirection();
    return matchengine ? matchengine->camdirection : 0;
}

} // namespace

TJoyDeviceHooks& JoyDeviceHooks()
{
    // Built on first call, so the hooks exist however early another part fills them in.
    static TJoyDeviceHooks hooks;
    return hooks;
}

TJoyDevice::TJoyDevice(const TEngineIni& ini)
{
    ReadTuning<TJoyDevice>(ini, kKeys, *this, "controller");
}

TJoyDevice::TJoyDevice()
{
    if (matchengine) ReadTuning<TJoyDevice>(matchengine->Ini(), kKeys, *this, "controller");
    else ReadTuning<TJoyDevice>(TEngineIni(gAppLoc + "Settings/Engine.ini"), kKeys, *this, "controller");
}

int TJoyDevice::Update(int facing, int x, int y)
{
    // Both flags are cleared here because the helpers below only raise them: mouseAxis can start a
    // sprint and several controls can set chasing, so clearing later would lose a request.
    b_chasing = 0;
    b_sprinting = 0;
    pfacing = facing;
    playerx = x;
    playery = y;
    ValidateMinMax(playerx, 0, screenW);
    ValidateMinMax(playery, 0, screenH);
    UpdateJoyX();
    UpdateJoyY();
    UpdateJoyU();
    UpdateJoyR();
    // Lengths come before headings: this call may shrink the axes, and UpdateDirection compares
    // inputvectorlength with 0.2.
    UpdateInputVectorLength();
    UpdateDirection(1);
    UpdateDirection2(1);
    JoyPass();
    JoyShoot();
    JoyLob();
    JoySprint();
    JoyCall();
    return 0;
}

// Ramps the axis instead of jumping: with inc 0.2 a held key takes it from 0 to 1 in five steps.
// Both keys held cancel out. With no direction key held a larger value stays as it is, and
// UpdateInputVectorLength decides when it fades.
float TJoyDevice::keyboardAxis(float axis, int negKey, int posKey, int otherKey1, int otherKey2) const
{
    TInputSource& in = ControlInput();
    const bool neg = in.KeyDown(negKey), pos = in.KeyDown(posKey);
    if (neg) {
        axis -= inc;
        lastkeyboard = Now();
    }
    if (pos) {
        axis += inc;
        lastkeyboard = Now();
    }
    // A key of the other axis bleeds this one off at half speed, so a turn from right to up passes
    // through the diagonal: 1.0, 0.9, 0.8 and so on.
    if (!neg && !pos && (in.KeyDown(otherKey1) || in.KeyDown(otherKey2))) {
        if (axis < -inc) axis += inc / 2;
        if (axis > inc) axis -= inc / 2;
    }
    axis = std::fmax(-1.0f, std::fmin(1.0f, axis));
    // The first press gives exactly inc and survives this test; smaller remainders drop to 0.
    if (axis > -inc && axis < inc) axis = 0;
    return axis;
}

// Gives the pointer's distance as a share of a fifth of the screen height. At height 600 the
// radius is 120, so 60 pixels give 0.5, and 200 give 1 plus a sprint. The distance is unsigned
// because the mouse heading is taken from the pointer's position instead.
float TJoyDevice::mouseAxis(int pointer, int player, int screenSize)
{
    // One radius for both axes, from the height.
    const float r = static_cast<float>(screenH / 5);
    float d = static_cast<float>(std::abs(pointer - player));
    if (d > r) {
        d = r;
        b_sprinting = 1;
    }
    float axis = r > 0 ? d / r : 0.0f;
    if (pointer < 10) {
        axis = 1;
        b_sprinting = 1;
    }
    if (pointer > screenSize - 10) {
        axis = -1;
        b_sprinting = 1;
    }
    return DeadZone(axis);
}

int TJoyDevice::UpdateJoyX()
{
    TInputSource& in = ControlInput();
    if (keyboardAxes()) axis_x = keyboardAxis(axis_x, btn_left, btn_right, btn_up, btn_down);
    else if (DeviceType == kJoystick) axis_x = DeadZone(in.JoyX(kPort));
    else if (DeviceType == kMouse) axis_x = mouseAxis(in.MouseX(), playerx, screenW);
    return 0;
}

int TJoyDevice::UpdateJoyY()
{
    TInputSource& in = ControlInput();
    if (keyboardAxes()) axis_y = keyboardAxis(axis_y, btn_up, btn_down, btn_left, btn_right);
    else if (DeviceType == kJoystick) axis_y = DeadZone(in.JoyY(kPort));
    else if (DeviceType == kMouse) axis_y = mouseAxis(in.MouseY(), playery, screenH);
    return 0;
}

// Aim moves only while manualmovement is 0. A held key adds 0.2 a step; after release the value
// falls by 0.1 a step until its size is no more than 0.2, and the caller's DeadZone clears what
// lies below that.
float TJoyDevice::keyboardAimAxis(float axis, int negKey, int posKey) const
{
    if (!matchengine || matchengine->manualmovement != 0) return axis;
    TInputSource& in = ControlInput();
    const bool neg = in.KeyDown(negKey), pos = in.KeyDown(posKey);
    if (neg) axis -= 0.2f;
    if (pos) axis += 0.2f;
    if (!neg && !pos) {
        if (axis < -0.2f) axis += 0.1f;
        else if (axis > 0.2f) axis -= 0.1f;
    }
    return std::fmax(-1.0f, std::fmin(1.0f, axis));
}

int TJoyDevice::UpdateJoyU()
{
    if (DeviceType == kKeyboard) axis_u = keyboardAimAxis(axis_u, btn_left, btn_right);
    else if (DeviceType == kMouse) axis_u = axis_x;
    else if (DeviceType == kKeyboardMouse) axis_u = mouseAxis(ControlInput().MouseX(), playerx, screenW);
    axis_u = DeadZone(axis_u);
    return 0;
}

int TJoyDevice::UpdateJoyR()
{
    if (DeviceType == kKeyboard) axis_r = keyboardAimAxis(axis_r, btn_up, btn_down);
    else if (DeviceType == kMouse) axis_r = axis_y;
    else if (DeviceType == kKeyboardMouse) axis_r = mouseAxis(ControlInput().MouseY(), playery, screenH);
    axis_r = DeadZone(axis_r);
    return 0;
}

void TJoyDevice::kickControl(int& flag, int key, int jbtn, int mouseButton, int otherMouseButton)
{
    TInputSource& in = ControlInput();
    flag = 0;
    bool held = false;
    if (DeviceType == kKeyboard) held = in.KeyDown(key);
    else if (DeviceType == kJoystick) held = in.JoyDown(jbtn, kPort);
    else if (DeviceType == kMouse || DeviceType == kKeyboardMouse)
        held = in.MouseDown(mouseButton) && !in.MouseDown(otherMouseButton);
    if (held) {
        flag = 1;
        b_chasing = 1;
    }
}

int TJoyDevice::JoyPass()
{
    kickControl(b_passing, btn_pass, jbtn_pass, 1, 2);
    return 0;
}

int TJoyDevice::JoyLob()
{
    kickControl(b_lobbing, btn_lob, jbtn_lob, 2, 1);
    return 0;
}

int TJoyDevice::JoyShoot()
{
    TInputSource& in = ControlInput();
    if (DeviceType == kKeyboard || DeviceType == kJoystick) {
        b_shooting = 0;
        const bool held = DeviceType == kKeyboard ? in.KeyDown(btn_shoot) : in.JoyDown(jbtn_shoot, kPort);
        if (held) {
            b_shooting = 1;
            b_chasing = 1;
        }
    } else if (DeviceType == kMouse || DeviceType == kKeyboardMouse) {
        const bool left = in.MouseDown(1), right = in.MouseDown(2);
        // Once both buttons have started a shot it lasts until both are up. Letting go of one
        // first also raises a pass or lob, but Kicking tests the shot first.
        if (!left && !right) b_shooting = 0;
        if (left && right) {
            b_shooting = 1;
            b_chasing = 1;
        }
    }
    return 0;
}

// Tells a tap from a sprint by counting held steps. Held for 10 steps and released, the count of
// 10 gives b_knocking for one step; held for 60, the release gives nothing.
int TJoyDevice::JoySprint()
{
    TInputSource& in = ControlInput();
    b_knocking = 0;
    bool held = false;
    if (DeviceType == kKeyboard) held = in.KeyDown(btn_sprint);
    else if (DeviceType == kJoystick) held = in.JoyDown(jbtn_sprint, kPort);
    if (held) {
        b_sprinting = 1;
        ++knockingcount;
    }
    if (b_sprinting == 0) {
        if (knockingcount >= 1 && knockingcount <= 49) b_knocking = 1;
        knockingcount = 0;
    }
    return 0;
}

int TJoyDevice::JoyCall()
{
    TInputSource& in = ControlInput();
    const long long now = Now();
    const int callWait = matchengine ? matchengine->cCallWait : 0;
    // Expiry comes before the press, so a press after the wait starts a new call instead of
    // cancelling the old one.
    if (now > b_calling + callWait) b_calling = 0;
    auto press = [&](bool held, int hits) {
        if (held) b_chasing = 1;
        // Presses toggle: one at 1000 stores 1000, a second at 1500, before expiry, stores 0.
        // Several hits within one step count as one.
        if (hits > 0) b_calling = b_calling == 0 ? now : 0;
    };
    if (DeviceType == kKeyboard) press(in.KeyDown(btn_call), in.KeyHit(btn_call));
    else if (DeviceType == kJoystick) press(in.JoyDown(jbtn_call, kPort), in.JoyHit(jbtn_call, kPort));
    else if (DeviceType == kMouse || DeviceType == kKeyboardMouse) {
        if (in.MouseDown(3) || in.KeyDown(btn_call)) {
            b_chasing = 1;
            // Here the call follows the button: its time is renewed while held and cleared on
            // release.
            b_calling = now;
        } else {
            b_calling = 0;
        }
    }
    return 0;
}

int TJoyDevice::UpdateInputVectorLength()
{
    if (keyboardAxes()) {
        TInputSource& in = ControlInput();
        const bool anyKey = in.KeyDown(btn_up) || in.KeyDown(btn_down) || in.KeyDown(btn_left) || in.KeyDown(btn_right);
        const int playStatus = matchengine ? matchengine->m_PlayStatus : 0;
        // In play the last movement outlives the keys by cKeyboardResponse milliseconds; otherwise
        // it fades at once. Scaling rather than zeroing keeps the ratio of the axes, so this
        // step's heading is still the one last steered.
        if (!anyKey && (playStatus != kInPlay || Now() > lastkeyboard + cKeyboardResponse)) {
            axis_x *= 0.0005f;
            axis_y *= 0.0005f;
        }
    }
    inputvectorlength = std::sqrt(axis_x * axis_x + axis_y * axis_y);
    inputvectorlength2 = std::sqrt(axis_u * axis_u + axis_r * axis_r);
    return 0;
}

int TJoyDevice::UpdateDirection(int adjust)
{
    if (DeviceType == kMouse) {
        TInputSource& in = ControlInput();
        direction = GetDirection(float(playerx), float(playery), float(in.MouseX()), float(in.MouseY()));
    } else {
        // y grows downwards, so right is 0 degrees and down is 90.
        direction = std::atan2(axis_y, axis_x) * kDegPerRad;
    }
    if (axis_x == 0 && axis_y == 0) direction = static_cast<float>(pfacing);
    if (adjust != 0 && matchengine && matchengine->localPlayer) {
        const int mode = CamDirection();
        if (mode == 1) {
            direction -= 90;
            VerifyAngle(direction);
        } else if (mode == 2) {
            direction += 90;
            VerifyAngle(direction);
            const int challenge = matchengine->challenge_type;
            const TJoyDeviceHooks::TActiveBall ball =
                JoyDeviceHooks().activeBall ? JoyDeviceHooks().activeBall() : TJoyDeviceHooks::TActiveBall{};
            const bool rule = ball.exists && (challenge == 7 || challenge == 8 ||
                                              (challenge >= 9 && challenge <= 12 && ball.controlledByLocalPlayer));
            // Keeps a real push out of the sector around 180. In mode 2 a pull straight down is 90
            // + 90 = 180 and becomes 135; 200 becomes 235.
            if (rule && inputvectorlength > 0.2f) {
                if (direction > 135 && direction <= 180) direction = 135;
                else if (direction >= 180 && direction < 235) direction = 235;
            }
        }
    }
    VerifyAngle(direction);
    return 0;
}

int TJoyDevice::UpdateDirection2(int adjust)
{
    if (DeviceType == kKeyboard || DeviceType == kJoystick) {
        direction2 = direction;
    } else {
        TInputSource& in = ControlInput();
        direction2 = GetDirection(float(playerx), float(playery), float(in.MouseX()), float(in.MouseY()));
    }
    // Without aim input the base heading stands, with no further camera turn.
    if (axis_u == 0 && axis_r == 0) return 0;
    if (adjust != 0 && CamDirection() == 1) direction2 -= 90;
    if (direction2 > 359) direction2 -= 360;
    if (direction2 < 0) direction2 += 360;
    return 0;
}

// Several flags can be up at once, so the order of the tests is the priority.
int TJoyDevice::Kicking() const
{
    if (b_shooting) return 1;
    if (b_passing) return 2;
    if (b_lobbing) return 3;
    if (b_knocking) return 4;
    return 0;
}

int TJoyDevice::CopyDevice(const TJoyDevice& s)
{
    DeviceType = s.DeviceType;
    btn_up = s.btn_up;
    btn_down = s.btn_down;
    btn_left = s.btn_left;
    btn_right = s.btn_right;
    btn_shoot = s.btn_shoot;
    btn_lob = s.btn_lob;
    btn_pass = s.btn_pass;
    btn_call = s.btn_call;
    btn_sprint = s.btn_sprint;
    jbtn_shoot = s.jbtn_shoot;
    jbtn_lob = s.jbtn_lob;
    jbtn_pass = s.jbtn_pass;
    jbtn_call = s.jbtn_call;
    jbtn_sprint = s.jbtn_sprint;
    return 0;
}

int TJoyDevice::ResetKicks()
{
    b_shooting = 0;
    b_lobbing = 0;
    b_passing = 0;
    b_knocking = 0;
    // A leftover count would otherwise turn into a knock-on at the next step without sprint.
    knockingcount = 0;
    return 0;
}
