#include "common_qt/QtSound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QFile>
#include <QMediaDevices>
#include <QtEndian>

namespace common {

bool parseWav(const QByteArray& image, WavData& out) {
  const auto* d = reinterpret_cast<const uchar*>(image.constData());
  const qsizetype n = image.size();
  if (n < 12 || image.left(4) != "RIFF" || image.mid(8, 4) != "WAVE") return false;
  bool haveFmt = false;
  qsizetype pos = 12;
  while (pos + 8 <= n) {
    const QByteArray id = image.mid(pos, 4);
    const quint32 size = qFromLittleEndian<quint32>(d + pos + 4);
    pos += 8;
    if (size > static_cast<quint32>(n - pos)) return false;
    if (id == "fmt ") {
      if (size < 16 || qFromLittleEndian<quint16>(d + pos) != 1) return false;  // PCM only
      out.channels = qFromLittleEndian<quint16>(d + pos + 2);
      out.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(d + pos + 4));
      out.bitsPerSample = qFromLittleEndian<quint16>(d + pos + 14);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt) return false;
      out.samples = image.mid(pos, size);
      return out.channels > 0 && out.sampleRate > 0 &&
             (out.bitsPerSample == 8 || out.bitsPerSample == 16);
    }
    pos += size + (size & 1);
  }
  return false;
}

QtSound::QtSound(QString resourceRoot, QObject* parent) : QObject(parent), root_(std::move(resourceRoot)) {}

QtSound::~QtSound() { stop(); }

void QtSound::stop() {
  if (sink_) {
    sink_->disconnect(this);
    sink_->stop();
  }
  sink_.reset();
  buffer_.reset();
}

bool QtSound::play(const std::string& name, const std::string& type) {
  stop();
  QFile f(QStringLiteral("%1/%2/%3.wav").arg(root_, QString::fromStdString(type), QString::fromStdString(name)));
  if (!f.open(QIODevice::ReadOnly)) return false;
  WavData wav;
  if (!parseWav(f.readAll(), wav)) return false;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return false;
  QAudioFormat format;
  format.setChannelCount(wav.channels);
  format.setSampleRate(wav.sampleRate);
  format.setSampleFormat(wav.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return false;
  samples_ = wav.samples;
  buffer_ = std::make_unique<QBuffer>(&samples_);
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State s) {
    if (!sink_) return;
    const auto err = sink_->error();
    if (s == QAudio::IdleState) {
      // Finished: free the sink from the event loop, not from inside its own signal.
      QMetaObject::invokeMethod(this, [this] { stop(); }, Qt::QueuedConnection);
    } else if (err != QAudio::NoError && err != QAudio::UnderrunError) {
      QMetaObject::invokeMethod(this, [this] {
        stop();
        if (onLateFailure_) onLateFailure_();
      }, Qt::QueuedConnection);
    }
  });
  sink_->start(buffer_.get());
  if (sink_->error() != QAudio::NoError) {
    stop();
    return false;
  }
  return true;
}

}  // namespace common
