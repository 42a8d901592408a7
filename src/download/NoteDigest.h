#pragma once

#include "CampaignManifest.h"

#include <QByteArray>

#include <optional>

namespace tavrin {

// A ContentHash as Tavrin's notes and journals write it: sixteen hex digits, the hash's eight
// bytes lowest first; dashes for none.
QByteArray digestText(const std::optional<quint64>& digest);

// "<digest> <path>", as a note's file lines hold it; nothing when it is not written so.
std::optional<CampaignManifest::NotedFile> notedFileFrom(const QByteArray& value);

} // namespace tavrin
