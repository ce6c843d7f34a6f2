#pragma once

// The program's own look of the toolkit's standard message, confirm and input boxes.
class MyOptionPane {
public:
    // Makes the program's images the icons of every standard box (error, warning, question, information)
    // and of their OK, Cancel, Yes and No buttons, by wrapping the application's current style. Call it
    // once the application object exists, and again after the style was replaced.
    static void setIconsForSystemDialogs();
};
