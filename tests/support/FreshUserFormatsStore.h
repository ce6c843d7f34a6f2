#pragma once

#include "utils/db/UserFormatsDB.h"

#include <QString>

#include <memory>

namespace tolvex::test {

// A new, empty "UserFormats.db" in the folder (any old one removed), created by the store itself and
// opened; nullptr (and a test failure message) when that fails.
std::unique_ptr<UserFormatsDB> freshUserFormatsStore(const QString& directory);

} // namespace tolvex::test
