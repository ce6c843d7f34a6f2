/*
 * Holds bundle keys, command strings and icon paths for editing commands as parallel arrays, so
 * one index picks the same command in each array of a group.
 */
#pragma once

// The element and attribute commands an owner of XmlEditorPanel offers, each three: add, edit, delete.
namespace XmlEditorCommands {

// Index 1, for example, gives menu.editelement, EditElement and element_edit.gif; reordering one
// array alone would pair a label with another command.
inline constexpr const char* ELEMENT_KEYS[] = {"menu.addelement", "menu.editelement", "menu.deleteelement"};
inline constexpr const char* ELEMENT_COMMANDS[] = {"AddElement", "EditElement", "DeleteElement"};
inline constexpr const char* ELEMENT_ICONS[] = {"images/16/element_add.gif", "images/16/element_edit.gif",
                                                "images/16/element_del.gif"};
inline constexpr const char* ATTRIBUTE_KEYS[] = {"menu.addattribute", "menu.editattribute", "menu.deleteattribute"};
inline constexpr const char* ATTRIBUTE_COMMANDS[] = {"AddAttribute", "EditAttribute", "DeleteAttribute"};
inline constexpr const char* ATTRIBUTE_ICONS[] = {"images/16/attribute_add.gif", "images/16/attribute_edit.gif",
                                                  "images/16/attribute_del.gif"};

} // namespace XmlEditorCommands
