#pragma once

#include <QVariant>

#include <functional>

// One stored setting bound to the widget of a preference page. The page remembers what the widget
// showed after loading, so Save writes only the settings whose widget the user changed: a value the
// user did not touch is never rewritten (nor added to the file when only its default was shown).
struct PrefSetting {
    std::function<QVariant()> read;             // from the store, in the widget's terms
    std::function<void(const QVariant&)> write; // the widget's value into the store
    std::function<QVariant()> shown;            // what the widget holds now
    std::function<void(const QVariant&)> show;  // puts a value into the widget
    std::function<QVariant()> builtIn;          // the Set Defaults value; none: Set Defaults keeps it
    QVariant loaded;

    void load() {
        show(read());
        loaded = shown();
    }
    bool changed() const { return shown() != loaded; }
    void save() {
        if (!changed())
            return;
        write(shown());
        loaded = shown();
    }
    void reset() {
        if (builtIn)
            show(builtIn());
    }
};
