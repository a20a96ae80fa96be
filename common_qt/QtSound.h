#pragma once
// WAV effects stored as Qt resources (":/sons/<TYPE>/<NAME>.wav"), played asynchronously
// through QAudioSink. QSoundEffect is not used because it cannot report a failure.
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

#include "common/Services.h"

class QAudioSink;

namespace common {

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  QByteArray samples;
};
// Parses the RIFF "fmt " and "data" chunks of a PCM WAV image; false on anything else.
bool parseWav(const QByteArray& image, WavData& out);

class QtSound final : public QObject, public ISound {
  Q_OBJECT
 public:
  explicit QtSound(QString resourceRoot = QStringLiteral(":/sons"), QObject* parent = nullptr);
  ~QtSound() override;
  bool play(const std::string& name, const std::string& type) override;
  void stop() override;
  // Called when a sound that started fails later, from the event loop.
  void setOnLateFailure(std::function<void()> f) { onLateFailure_ = std::move(f); }

 private:
  QString root_;
  std::unique_ptr<QAudioSink> sink_;
  std::unique_ptr<QBuffer> buffer_;
  QByteArray samples_;
  std::function<void()> onLateFailure_;
};

}  // namespace common
