#pragma once

class ButtonBar;
class ButtonBarButton;

// The basic look of a button bar; a look installs its defaults on the bar and its button look on every
// button added to it.
class ButtonBarUI {
public:
    virtual ~ButtonBarUI() = default;
    virtual void installDefaults(ButtonBar& bar);
    virtual void installButtonBarUI(ButtonBarButton& button);
};
