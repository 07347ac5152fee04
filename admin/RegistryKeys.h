#pragma once
// Deleting a registry key with everything below it, for the policy switches: the old API deletes only
// keys without sub-keys. Both report by message box only ("Error opening key '...'", "Error opening
// parent key"); a deletion that fails is silent and what was not deleted stays.
#include <QString>

#include "platform/settings/KeyRegistry.h"

// Deletes the key at path below root with all its sub-keys; an empty path deletes root itself.
void DelRegKey(const settings::RegKey& root, QString path);
// Deletes every sub-key of the key at path below root, depth first.
void DelRegSubKeys(const settings::RegKey& root, const QString& path);
