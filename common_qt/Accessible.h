#pragma once
// What a screen reader needs beyond the widgets' defaults: fields named after their
// labels, and short announcements of what just happened in a game.
#include <QString>

class QLabel;
class QWidget;

namespace common {

// The label's text without its access-key ampersand and the closing colon.
QString accessibleText(const QString& label);
// field takes its accessible name from label, and the label's access key moves to it.
void nameField(QLabel* label, QWidget* field);
// Tells assistive technology that something happened on widget (a word found or solved):
// the text becomes the widget's accessible description and an alert is raised.
void announce(QWidget* widget, const QString& text);

}  // namespace common
