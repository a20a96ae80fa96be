/*
 * Builds screen-reader names from label text and ties fields to their labels.
 */
#include "common_qt/Accessible.h"

#include <QLabel>
#include <QWidget>

namespace common {

QString accessibleText(const QString& label) {
  QString t = label;
  // A doubled ampersand survives as one: "&Fi&&le:" gives "Fi&le".
  t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  t.remove(QLatin1Char('&'));
  t.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  t = t.trimmed();
  while (t.endsWith(QLatin1Char(':'))) t.chop(1);
  return t.trimmed();
}

void nameField(QLabel* label, QWidget* field) {
  label->setBuddy(field);
  field->setAccessibleName(accessibleText(label->text()));
}

}  // namespace common
