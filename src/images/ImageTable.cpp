/*
 * Keeps the fixed list that says which theme icon or own drawing stands behind an image stem, and
 * finds a row by its stem. Small builder functions fill one kind of ImageEntry each, buildEntries
 * lists the rows through them, entries() holds the finished list, and find() reaches it through a
 * hash from stem to row position. List and hash are built on first use and not changed afterwards,
 * so a pointer from find() stays good while the program runs. Nothing is drawn or loaded here; a
 * row just describes a picture.
 */
#include "images/ImageTable.h"

#include <QHash>

namespace {

using Kind = ImageEntry::Kind;

// The braces fill ImageEntry in the order of its members: stem, kind, themeName, label, width.
// themeName and label are both QString, so swapping those two in the struct would still compile
// and would put the icon name into the label.
ImageEntry theme(const char* stem, const char* name) {
    return {QString::fromUtf8(stem), Kind::Theme, QString::fromUtf8(name), {}, 0};
}
// Without a label the row keeps an empty one, which stands for the initials of the stem. The label
// is read as UTF-8 because it may go beyond ASCII, as the ball of "green_ball" does; read as
// Latin-1, its three bytes would become three characters.
ImageEntry badge(const char* stem, const char* label = "") {
    return {QString::fromUtf8(stem), Kind::Badge, {}, QString::fromUtf8(label), 0};
}
// The row stores just the width, since the height follows from it when the picture is drawn: a
// width of 200 goes with a height of 200 * 3 / 4 = 150.
ImageEntry picture(const char* stem, int width) {
    return {QString::fromUtf8(stem), Kind::Picture, {}, {}, width};
}
// The name goes into label, not themeName, and the row stores it before the width although the
// parameters come the other way round.
ImageEntry brand(const char* stem, int width, const char* name) {
    return {QString::fromUtf8(stem), Kind::Brand, {}, QString::fromUtf8(name), width};
}
// Width 0 means that the row sets no size of its own.
ImageEntry logo(const char* stem) {
    return {QString::fromUtf8(stem), Kind::Logo, {}, {}, 0};
}
// A row of its own keeps an image that is meant to be empty apart from an unknown stem, for which
// find() gives nullptr.
ImageEntry blank(const char* stem) {
    return {QString::fromUtf8(stem), Kind::Blank, {}, {}, 0};
}

// One row per image stem the program names; theme names are freedesktop icon names present in the
// installed theme. Badges stand in where the theme has no fitting icon.
QList<ImageEntry> buildEntries() {
    // Each stem must stand here once: for a repeated stem find() would give the later row, while
    // entries() would still list both. The case of a stem counts, as in "Cancel" or "Thumbs_up".
    // Several stems may share one theme icon, as "help", "help-16" and "help-24" do. The order of
    // the rows has no effect on what find() returns for distinct stems.
    return {
        picture("5-computer-screens", 250),
        theme("Actions-games-difficult-icon", "games-difficult"),
        theme("application-cascade", "window-duplicate"),
        theme("arrow-down-2", "arrow-down"),
        theme("arrow-up-2", "arrow-up"),
        theme("attribute_add", "list-add"),
        theme("attribute_del", "list-remove"),
        theme("attribute_edit", "edit-rename"),
        theme("backuptopic", "document-save-all"),
        theme("bat", "application-x-ms-dos-executable"),
        picture("beaver", 165),
        theme("binary", "application-octet-stream"),
        theme("broker_status_monitor", "utilities-system-monitor"),
        theme("c", "text-x-csrc"),
        theme("Cancel", "dialog-error"),
        theme("chart-organisation-add", "office-chart-area"),
        picture("chickhen_typing", 189),
        theme("closetopic", "tab-close"),
        theme("collapseall", "arrow-up-double"),
        theme("comparefile", "document-swap"),
        theme("comparemsg", "bqm-diff"),
        theme("copy", "edit-copy"),
        theme("cpp", "text-x-c++src"),
        theme("cs", "text-x-csharp"),
        theme("cut", "edit-cut"),
        theme("deletemsg", "edit-delete"),
        theme("dialog-apply", "dialog-ok-apply"),
        theme("dialog-cancel-4", "dialog-cancel"),
        theme("dialog-disable", "dialog-close"),
        badge("dialog-question", "?"),
        theme("discover_green", "system-search"),
        theme("distribute-horizontal-equal", "distribute-horizontal-equal"),
        theme("document-close-3", "document-close"),
        theme("document-new-3", "document-new"),
        theme("document-properties", "dialog-information"),
        theme("down_arrow", "go-down"),
        theme("dragcursor", "transform-move"),
        picture("dragonsheepish", 250),
        theme("edit", "document-edit"),
        theme("edit-2", "edit-rename"),
        theme("edit-add", "list-add"),
        theme("edit_window", "window-new"),
        theme("element_add", "format-add-node"),
        theme("element_del", "format-remove-node"),
        theme("element_edit", "edit-node"),
        theme("elementdata", "text-plain"),
        theme("email-go", "mail-send"),
        blank("empty"),
        theme("exit", "application-exit"),
        theme("expandall", "arrow-down-double"),
        theme("eye", "visibility"),
        theme("face", "face-smile"),
        badge("file_type_cobol_icon_130684", "CB"),
        theme("find", "edit-find"),
        theme("findnext", "go-down-search"),
        theme("findretainedmsgs", "edit-find-project"),
        badge("fix", "FIX"),
        theme("folder-horizontal", "folder"),
        theme("folder-horizontal-open", "folder-open"),
        theme("folder-yellow", "folder-yellow"),
        theme("folder-yellow_open", "folder-open"),
        theme("font", "preferences-desktop-font"),
        theme("format", "format-indent-more"),
        theme("format-list-unordered", "format-list-unordered"),
        theme("forwardmsg", "mail-forward"),
        badge("gcx", "GC"),
        theme("gear", "configure"),
        picture("glass_keyboard", 250),
        badge("green_ball", "●"),
        theme("group", "system-users"),
        theme("h", "text-x-chdr"),
        theme("header", "documentinfo"),
        theme("help", "help-contents"),
        theme("help-16", "help-contents"),
        theme("help-24", "help-contents"),
        theme("help2", "help-hint"),
        theme("hexconvert", "text-x-hex"),
        theme("hexedit", "okteta"),
        theme("homepage", "go-home"),
        theme("html", "text-html"),
        theme("ini", "configure"),
        theme("insert", "insert-text"),
        theme("java", "text-x-java"),
        badge("json", "{}"),
        theme("knmap", "network-connect"),
        theme("layer-lower", "object-order-lower"),
        theme("layer-raise", "object-order-raise"),
        theme("lighting", "weather-storm"),
        theme("listtopic", "view-list-text"),
        theme("loadfromdisk", "document-open"),
        theme("log", "text-x-log"),
        theme("main_window", "preferences-system-windows"),
        theme("media-floppy-3.5-2", "media-floppy"),
        brand("mouse_green", 360, "Tolvex"), // the built-in background of the main window's work area
        badge("mqtt", "MQ"),
        theme("nodropcursor", "process-stop"),
        theme("opentopic", "tab-new"),
        theme("organizetopics", "bookmarks-organize"),
        theme("paste", "edit-paste"),
        theme("pdf", "application-pdf"),
        theme("pl", "application-x-perl"),
        theme("preferences", "configure"),
        theme("print", "document-print"),
        theme("properties", "document-properties"),
        theme("publish_server", "mail-queue"),
        theme("pyrenamer", "edit-rename"),
        theme("redo", "edit-redo"),
        theme("report4", "x-office-document"),
        theme("restoretopic", "document-revert"),
        theme("right_arrow", "go-next"),
        badge("sas", "SAS"),
        theme("savetodisk", "document-save"),
        theme("savetotopic", "document-export"),
        theme("select_all", "edit-select-all"),
        theme("sh", "application-x-shellscript"),
        picture("shaggy", 200),
        picture("shaggy2", 200),
        theme("ssl", "security-high"),
        theme("stop_sign_red", "process-stop"),
        theme("subscribe_server", "mail-receive"),
        theme("synchronize", "folder-sync"),
        theme("system-restart", "system-reboot"),
        theme("table", "x-office-spreadsheet"),
        theme("tag", "tag"),
        theme("tag_attr", "tag-properties"),
        theme("text", "text-plain"),
        theme("textedit", "accessories-text-editor"),
        theme("Thumbs_down", "gtk-no"),
        theme("Thumbs_up", "gtk-yes"),
        logo("tolvex"),
        theme("topic", "view-conversation-balloon"),
        theme("tree", "view-list-tree"),
        theme("txt", "text-plain"),
        theme("undo", "edit-undo"),
        theme("unknown", "unknown"),
        theme("unselect_all", "edit-select-none"),
        theme("up_arrow", "go-up"),
        theme("user", "user-identity"),
        theme("user-new", "list-add-user"),
        theme("view-calendar-day", "view-calendar-day"),
        theme("view-refresh-2", "view-refresh"),
        theme("visual_topic_msg_count", "office-chart-bar"),
        theme("visualize_message_data", "office-chart-line"),
        theme("Warning", "dialog-warning"),
        theme("x", "application-xml"),
        theme("xml", "text-xml"),
        picture("xml_large", 400),
        theme("xmleditor", "application-xml"),
    };
}

} // namespace

// The list is built by the first call, and the language makes sure this happens once even if
// threads arrive together. Callers get a reference to the same list each time, which find() relies
// on when it hands out addresses of rows.
const QList<ImageEntry>& ImageTable::entries() {
    static const QList<ImageEntry> table = buildEntries();
    return table;
}

// The pointer leads into the shared table, so the caller must not delete it and has to test it for
// nullptr before use.
const ImageEntry* ImageTable::find(const QString& stem) {
    // The lambda runs on the first lookup only. It calls entries() itself, so the table is
    // complete before it is indexed, whichever of the two functions the program calls first.
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> byStem;
        const auto& table = entries();
        // Positions are stored instead of copies of the rows, so the hash has to match the order
        // of the table; that holds because neither changes once built.
        for (qsizetype i = 0; i < table.size(); ++i)
            byStem.insert(table.at(i).stem, i);
        return byStem;
    }();
    // The match is exact and case-sensitive: "copy" has a row, "Copy" has none. Any folder or file
    // ending must be gone from the name before it gets here.
    const auto it = index.constFind(stem);
    // at() returns a reference into the static list, so the address is that of the stored row and
    // not of a temporary copy. For "attribute_add" the hash gives position 5, and with it the row
    // that names "list-add".
    return it == index.constEnd() ? nullptr : &entries().at(*it);
}
