#pragma once

#include <QString>

// The settings folder and the files in it hold every profile (hosts, user names, TLS file paths): they
// are made for their owner alone (folder 0700, files 0600), and ones that already exist and belong to
// the user lose the rights of group and others. The owner's own rights are kept, so a file the user
// made read-only stays so. No-ops where the system has no such modes.
class OwnerOnlyFiles {
public:
    // Creates the folder (and missing parents) when missing; then tightens it. False when it is missing
    // afterwards.
    static bool makeFolder(const QString& path);
    // Creates an empty file of mode 0600 when none is there; an existing one is left to tighten.
    static void createFile(const QString& path);
    // Takes the rights of group and others from a file or folder the user owns; false on a refusal.
    static bool tighten(const QString& path);
    // The same for a file already open.
    static bool tighten(int fd);
};
