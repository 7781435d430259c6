/*
 * Keeps one stored mark per permission name and lets a task wait for it. A request raises the
 * event, then looks once a frame until someone sets the mark.
 */
#include "framework/device/TXPermissionUtility.h"

#include "framework/TXConfig.h"
#include "platform/io/Prefs.h"

namespace Tarnix::TXPermissionUtility {
namespace {

Ref<RequestPermissionResultReceiver> receiver;

}  // namespace

void RequestPermissionResultReceiver::OnRequestPermissionResult(const std::string& permissionStr) {
    TXPlugin::OnRequestPermissionResult(permissionStr);
}

RequestPermissionResultReceiver* Receiver() {
    return receiver.Get();
}

bool GetPermissionChecked(const std::string& permissionStr) {
    return Prefs::GetInt(TXConfig::I_PREF_KEY_PERMISSION_CHECKED + permissionStr) == 1;
}

void SetPermissionChecked(const std::string& permissionStr, bool isChecked) {
    // An empty name is ignored, as it would set the bare key that the others only begin with.
    if (!permissionStr.empty()) Prefs::SetInt(TXConfig::I_PREF_KEY_PERMISSION_CHECKED + permissionStr, isChecked);
}

Task RequestPermission(TXPlugin::AndroidPermission permission) {
    if (!receiver) {
        Node& node = Node::Create("RequestPermissionResultReceiver");
        node.KeepAcrossScenes();
        receiver = node.Add<RequestPermissionResultReceiver>();
    }
    const std::string name = TXPlugin::GetPermissionName(permission);
    onPermissionDenyed(name);
    // The first look comes a frame after the event, so a permission already marked still costs one
    // frame.
    do co_await NextFrame();
    while (!GetPermissionChecked(name));
}

}  // namespace Tarnix::TXPermissionUtility
