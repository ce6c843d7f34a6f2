/*
 * Holds fixed command strings as compile-time constants, so that code setting a command and code
 * testing for it can share one spelling. They are plain C string pointers: compare their text, for
 * example through QString, because == between two const char pointers compares addresses.
 */
#pragma once

#include "utils/objects/constants/CmdsConstants.h"

// Action commands of the broker, topic and message menu items and buttons (each value equals its name).
class MQCmdsConstants {
public:
    MQCmdsConstants() = delete;

    static constexpr const char* AddFavorite = "AddFavorite";
    // Takes its value from CmdsConstants, so the two classes cannot drift apart on this command;
    // AddQMgr below does the same, while the other constants hold literals of their own.
    static constexpr const char* AddGroup = CmdsConstants::AddGroup;
    static constexpr const char* AddQMgr = CmdsConstants::AddQMgr;
    static constexpr const char* Backup = "Backup";
    static constexpr const char* CloseAllTopic = "CloseAllTopic";
    static constexpr const char* CloseTopic = "CloseTopic";
    static constexpr const char* CompareMsgToFile = "CompareMsgToFile";
    static constexpr const char* CopyMsg = "CopyMsg";
    static constexpr const char* CutMsg = "CutMsg";
    static constexpr const char* DeleteMsg = "DeleteMsg";
    static constexpr const char* DiscoverTopics = "DiscoverTopics";
    static constexpr const char* DuplicateMsg = "DuplicateMsg";
    static constexpr const char* EditMsg = "EditMsg";
    static constexpr const char* ExportMsg = "ExportMsg";
    static constexpr const char* ForwardMsg = "ForwardMsg";
    static constexpr const char* ImportMsg = "ImportMsg";
    static constexpr const char* InsertMsg = "InsertMsg";
    static constexpr const char* OpenTopic = "OpenTopic";
    static constexpr const char* OrganizeDiscoveredTopics = "OrganizeDiscoveredTopics";
    static constexpr const char* OrganizeFavorites = "OrganizeFavorites";
    static constexpr const char* PasteMsg = "PasteMsg";
    static constexpr const char* Restore = "Restore";
    static constexpr const char* UserFormats = "UserFormats";
};
