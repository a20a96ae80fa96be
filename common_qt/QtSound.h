#pragma once
// WAV effects stored as Qt resources (":/sons/<TYPE>/<NAME>.wav"), played asynchronously
// on the PulseAudio server (PipeWire answers for it where it runs) through its simple API,
// which is loaded with the first sound: a program that has not played a sound yet does not
// pay for the sound libraries at start-up.
#include <QByteArray>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "common/Services.h"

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
  // False when the resource is missing or not a PCM WAV the sound server can take; true once
  // the sound is handed to the player's thread, which plays it at once.
  bool play(const std::string& name, const std::string& type) override;
  void stop() override;
  // Called from the event loop when a sound that play() accepted could not be played (no
  // sound server, or it failed while playing).
  void setOnLateFailure(std::function<void()> f) { onLateFailure_ = std::move(f); }

 private:
  struct Pedido {
    WavData wav;
    unsigned long geracao = 0;
  };
  void tocar();
  void falhou();

  QString root_;
  std::function<void()> onLateFailure_;
  // The player's thread, made with the first sound; it takes the newest request, and a
  // newer one (or stop) ends the sound that plays.
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable cv_;
  std::optional<Pedido> pedido_;
  std::atomic<unsigned long> geracao_{0};
  bool fim_ = false;
};

}  // namespace common
