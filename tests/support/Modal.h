#pragma once
// Answers a modal dialog of the real windows from a timer, the way a user would, so that a
// test can go through a command that opens one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>

namespace testing_support {

// Runs `abrir`, which opens a modal dialog of type Dialogo, and `responder` on that dialog
// once it shows. A dialog still open after a while is rejected, so a fault fails the test
// instead of hanging the run.
template <typename Dialogo>
void responderModal(const std::function<void()>& abrir, const std::function<void(Dialogo*)>& responder) {
  bool respondido = false;
  QTimer::singleShot(0, [&] {
    if (auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
      respondido = true;
      responder(d);
    }
  });
  QTimer::singleShot(5000, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  abrir();
  EXPECT_TRUE(respondido);
}

}  // namespace testing_support
