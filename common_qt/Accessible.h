#pragma once
// What a screen reader needs beyond the widgets' defaults: fields named after their labels
// (the boards, their lists and their announcements are in AccessibleBoard.h).
#include <QString>

class QLabel;
class QWidget;

namespace common {

// The label's text without its access-key ampersand and the closing colon.
QString accessibleText(const QString& label);
// field takes its accessible name from label, and the label's access key moves to it.
void nameField(QLabel* label, QWidget* field);

}  // namespace common
