#pragma once

// Names of the process-wide system properties and of the shared utilities' language bundle.
class UtilsConstants {
public:
    UtilsConstants() = delete;

    static constexpr const char* BRANTWICK_USER_GUIDE = "Brantwick.User.Guide";
    static constexpr const char* BRANTWICK_MASTER_PROGRAM = "Brantwick.Master.Program";
    static constexpr const char* BRANTWICK_SCRIPT_PROGRAM = "Brantwick.Script.Program";
    static constexpr const char* BRANTWICK_FONT_FIXED_WIDTH_SIZE = "Brantwick.Font.Fixed.Width.Size";
    static constexpr const char* BRANTWICK_FONT_FIXED_WIDTH_NAME = "Brantwick.Font.Fixed.Width.Name";
    static constexpr const char* BRANTWICK_PROGRAM_HOSTNAME = "Brantwick.Program.Hostname";
    static constexpr const char* BRANTWICK_PROGRAM_CANONICAL_HOSTNAME = "Brantwick.Program.Canonical.Hostname";

    // Same value as LanguageBundle::UTILS.
    static constexpr const char* LANGUAGE = "utils/lang/Lang";
};
