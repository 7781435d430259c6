/*
 * Answers questions about the machine from Qt, the network interfaces and system files. The model
 * and the free space can be replaced by a caller's own answers. Installation ids are hashed from a
 * stored seed, and requests about the screen and vibration are only recorded.
 */
#include "platform/host/Device.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <QLocale>
#include <QSysInfo>
#include <QTimeZone>
#include <QVersionNumber>
#include <atomic>

#include "platform/data/Crypto.h"
#include "platform/data/Text.h"
#include "platform/host/HostRecord.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace Device {
namespace {

/// The plain "C" locale names no language, and counts as American English.
QString LocalePart(int index) {
    // A locale named "de_AT" gives "de" for index 0 and "AT" for index 1.
    const QLocale system = QLocale::system();
    return (system.language() == QLocale::C ? "en_US" : system.name()).section('_', index, index);
}

std::string InstallationSeed() {
    const auto file = Paths::Persistent() / "installation";
    if (auto stored = Files::TryRead(file); stored && !stored->empty()) return *stored;
    // Static, so that later calls in this run get the same seed even when it could not be stored.
    // An empty file counts as no seed.
    static const std::string seed = Crypto::NewGuid();
    try {
        Files::Write(file, seed, Files::Access::Private);
    } catch (const FileError&) {
        // The ids then hold for this run, and the app gets far enough to say that the disk is full.
    }
    return seed;
}

// No real amount of free space is negative, so -1 can mean "ask the disk" and one atomic number is
// enough.
constexpr std::int64_t kDisksOwn = -1;
std::atomic<std::int64_t> toldFreeSpace = kDisksOwn;
std::function<std::string()> modelSource;

}  // namespace

std::string AppVersion() {
    return AMBERWICK_VERSION;
}

std::string Model() {
    const std::string name =
        modelSource ? modelSource() : Text::Trim(Files::TryRead("/sys/class/dmi/id/product_name").value_or(""));
    return name.empty() ? "unknown" : name;
}

void SetModelSource(std::function<std::string()> source) {
    modelSource = std::move(source);
}

std::string OsVersion() {
    QVersionNumber version = QVersionNumber::fromString(QSysInfo::productVersion());
    // A rolling distribution has no number, or a date for one.
    if (version.isNull() || version.majorVersion() > 999)
        version = QVersionNumber::fromString(QSysInfo::kernelVersion());
    // "24.04" gives "24". A date such as "20240101" is over 999, so a kernel "6.8.0" gives "6"
    // instead.
    return std::to_string(version.majorVersion());
}

std::string Carrier() {
    return {};
}

std::string TimeZone() {
    const QByteArray id = QTimeZone::systemTimeZoneId();
    return id.isEmpty() ? "UTC" : id.toStdString();
}

std::string Language() {
    return LocalePart(0).toStdString();
}

std::string Country() {
    return LocalePart(1).toStdString();
}

Connection GetConnection() {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return Connection::None;
    bool isUp = false;
    for (const ifaddrs* link = links; link && !isUp; link = link->ifa_next) {
        // One interface that is up and not loopback is enough. This tells of a link, not of
        // whether the internet can be reached.
        isUp = (link->ifa_flags & IFF_UP) && !(link->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(links);
    return isUp ? Connection::LocalNetwork : Connection::None;
}

std::int64_t FreeSpace(const std::string& path) {
    // Read once, so that a change on another thread between the test and the return cannot let the
    // -1 out.
    const std::int64_t told = toldFreeSpace;
    return told == kDisksOwn ? Files::FreeSpace(path) : told;
}

void SetFreeSpace(std::optional<std::int64_t> bytes) {
    toldFreeSpace = bytes.value_or(kDisksOwn);
}

std::string InstallationId(const std::string& purpose) {
    // The purpose is hashed with the seed, so each purpose has its own id, which stays the same
    // for as long as the seed does.
    return Crypto::ToHex(Crypto::Sha1(purpose + ":" + InstallationSeed()));
}

void KeepScreenLit(bool lit) {
    HostRecord::Add("Device::KeepScreenLit", lit ? "on" : "off");
}

void Vibrate() {
    HostRecord::Add("Device::Vibrate");
}

}  // namespace Device
