/*
 * Keeps one controller device for the whole run and fills it from the database. CreateJoyDevice
 * must come first: until it has run there is no device, and an update stops after the base class's
 * part. An update takes the type from the base class, reads the bindings and, during a match,
 * copies the result to the objects that have a device.
 */
#include "game/match/play/global_joy_device.h"

#include "app/applog.h"
#include "game/match/play/joy_device.h"
#include "game/match/core/game_object.h"
#include "game/match/core/match_engine.h"
#include "game/worldcore/db_helpers.h"

#include <memory>

namespace {

std::unique_ptr<TJoyDevice> ownDevice;
TGlobalJoyDevice settings;

} // namespace

int TGlobalJoyDevice::DeviceType() const
{
    return globaljoydevice1 ? globaljoydevice1->DeviceType : deviceType_;
}

void TGlobalJoyDevice::UpdateGlobalJoyDevice()
{
    AppLog("UpdateGlobalJoyDevice");
    // Runs first because it settles deviceType_, which is copied below.
    TControllerSettings::UpdateGlobalJoyDevice();
    if (!globaljoydevice1) return;
    TJoyDevice& d = *globaljoydevice1;
    d.DeviceType = deviceType_;
    AppLog("Loading Controls");
    const struct {
        const char* column;
        int TJoyDevice::*field;
    } bindings[] = {
        {"jbtn_shoot", &TJoyDevice::jbtn_shoot}, {"jbtn_pass", &TJoyDevice::jbtn_pass},
        {"jbtn_lob", &TJoyDevice::jbtn_lob},     {"jbtn_call", &TJoyDevice::jbtn_call},
        {"jbtn_sprint", &TJoyDevice::jbtn_sprint}, {"btn_up", &TJoyDevice::btn_up},
        {"btn_right", &TJoyDevice::btn_right},   {"btn_down", &TJoyDevice::btn_down},
        {"btn_left", &TJoyDevice::btn_left},     {"btn_shoot", &TJoyDevice::btn_shoot},
        {"btn_pass", &TJoyDevice::btn_pass},     {"btn_lob", &TJoyDevice::btn_lob},
        {"btn_call", &TJoyDevice::btn_call},     {"btn_sprint", &TJoyDevice::btn_sprint},
    };
    for (const auto& b : bindings) d.*(b.field) = GetDatabaseInt(b.column, "matchoptions", 1);
    AppLog("Start Joydevice Copy");
    if (matchengine)
        for (TGameObject* o : TGameObject::List())
            if (TJoyDevice* own = o->JoyDevice()) own->CopyDevice(d);
    AppLog("UpdateGlobalJoyDeviceDone");
}

void CreateJoyDevice()
{
    // A second call keeps the existing device, so pointers to it stay valid.
    if (!ownDevice) {
        ownDevice = std::make_unique<TJoyDevice>();
        globaljoydevice1 = ownDevice.get();
    }
    SetControllerSettings(&settings);
}
