#pragma once

#include <memory>

class ButtonBar;
class ButtonBarButton;
class ButtonUI;

// The basic look of a button bar; a look installs its defaults on the bar and its button look on every
// button added to it.
class ButtonBarUI {
public:
    virtual ~ButtonBarUI() = default;
    virtual void installDefaults(ButtonBar& bar);
    virtual void installButtonBarUI(ButtonBarButton& button);

protected:
    // A white, opaque bar with a one-pixel dark line and a one-pixel margin, unless the application set
    // its own border or background.
    static void installWhiteBarDefaults(ButtonBar& bar);
    // The button look, text centred under the icon, not opaque so the bar shows through.
    static void installBoxedButton(ButtonBarButton& button, std::shared_ptr<ButtonUI> ui);
};
