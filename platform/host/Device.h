// Facts about the machine and the program, and the phone's few controls.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Device {

/// "1.0.0"
std::string AppVersion();
/// "unknown" when the machine does not tell.
std::string Model();
/// Makes `Model` ask `source` for the machine's name, empty when it has none, as a phone whose maker left the property
/// out; none reads the machine's own again.
void SetModelSource(std::function<std::string()> source);
/// One number, such as "12".
std::string OsVersion();
/// Empty: a desktop has none.
std::string Carrier();
/// "Europe/Paris"
std::string TimeZone();
/// "en"
std::string Language();
/// "US"
std::string Country();

enum class Connection { None, LocalNetwork, Carrier };
/// Any interface that is up counts, loopback too: the service may be on this machine.
Connection GetConnection();

/// Bytes free on the disk of `path`, also for a path that is yet to be made. Any thread may ask.
std::int64_t FreeSpace(const std::string& path);
/// Makes `FreeSpace` answer `bytes` whatever the disk holds, as on a phone that is nearly full; none gives the disk's
/// own answer again.
void SetFreeSpace(std::optional<std::int64_t> bytes);

/// A stable, random text for this installation, different for each `purpose`. Erasing the stored settings keeps it.
std::string InstallationId(const std::string& purpose);

// These two are only recorded.
void KeepScreenLit(bool lit);
void Vibrate();

}  // namespace Device
