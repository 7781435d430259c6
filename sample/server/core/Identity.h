// Who a device is: a scrambled user id, an install token and a key for its request bodies.
#pragma once

#include "sample/server/core/Call.h"

// Gives the account to the calling device and returns the three values. The device that had it is "transferred".
Object IssueIdentity(Call& call, const Reader& reader);

// For an account made now: its user id will begin with random digits. A secret set before (such as an empty one, which
// a journey presets for ids it knows) is kept.
void GiveUserIdSecret(const Reader& reader);
std::string UserId(const Site& site, const Reader& reader);
std::optional<Reader> FindByUserId(const Site& site, Store& store, std::string_view userId);
std::string BodyKey(const Reader& reader);
// Throws `ApiError` unless the token is that of the device which holds the account.
void CheckToken(const Reader& reader, std::string_view token);
