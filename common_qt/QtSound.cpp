/*
 * Reads PCM WAV files and plays them as short effects through libpulse-simple, which is loaded at
 * run time. play() reads and parses the file on the caller's thread. It then hands one request,
 * tagged with a new generation number, to a single worker thread through mutex_ and cv_. Only the
 * newest request is kept: a later play() replaces one not yet taken. stop() and the destructor
 * raise the generation, so the worker stops writing and flushes. Failures on the worker are
 * reported on the event loop through onLateFailure_.
 */
#include "common_qt/QtSound.h"

#include <QFile>
#include <QtEndian>
#include <dlfcn.h>
#include <pulse/simple.h>

#include <algorithm>
#include <chrono>

namespace common {

// The parser walks the RIFF chunks after the 12-byte header. "fmt " must come before the first
// "data" chunk, and the parse ends at that data chunk.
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
    // A chunk claiming more bytes than remain is rejected, so mid() never reads past the end of
    // the image.
    if (size > static_cast<quint32>(n - pos)) return false;
    if (id == "fmt ") {
      // The fmt fields are read at offsets 2, 4 and 14, which is why the chunk must be at least 16
      // bytes long.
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
    // Chunks are padded to an even size. A chunk of size 3 moves pos 3 + 1 bytes past its header.
    pos += size + (size & 1);
  }
  return false;
}

namespace {

// The few calls of libpulse-simple, loaded once; null when it is not installed.
struct Pulse {
  decltype(&pa_simple_new) novo;
  decltype(&pa_simple_write) escrever;
  decltype(&pa_simple_flush) descartar;
  decltype(&pa_simple_get_latency) latencia;
  decltype(&pa_simple_free) liberar;
};

// The library is loaded on first use, from the worker thread. All five symbols must resolve, or
// sound stays unavailable for the whole run.
const Pulse* pulse() {
  static const Pulse* p = []() -> const Pulse* {
    void* b = dlopen("libpulse-simple.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!b) return nullptr;
    static Pulse x;
    x.novo = reinterpret_cast<decltype(x.novo)>(dlsym(b, "pa_simple_new"));
    x.escrever = reinterpret_cast<decltype(x.escrever)>(dlsym(b, "pa_simple_write"));
    x.descartar = reinterpret_cast<decltype(x.descartar)>(dlsym(b, "pa_simple_flush"));
    x.latencia = reinterpret_cast<decltype(x.latencia)>(dlsym(b, "pa_simple_get_latency"));
    x.liberar = reinterpret_cast<decltype(x.liberar)>(dlsym(b, "pa_simple_free"));
    return x.novo && x.escrever && x.descartar && x.latencia && x.liberar ? &x : nullptr;
  }();
  return p;
}

constexpr int kMaxCanais = 32;       // PA_CHANNELS_MAX
constexpr int kMaxTaxa = 384000;     // PA_RATE_MAX

}  // namespace

QtSound::QtSound(QString resourceRoot, QObject* parent) : QObject(parent), root_(std::move(resourceRoot)) {}

QtSound::~QtSound() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // fim_ ends the worker even while it waits. The generation bump stops a sound that is being
    // written, and join() waits for the worker to finish.
    fim_ = true;
    pedido_.reset();
    ++geracao_;
  }
  cv_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void QtSound::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Clearing the request drops one the worker has not taken yet. The generation bump makes the
    // one playing stale.
    pedido_.reset();
    ++geracao_;
  }
  cv_.notify_all();
}

bool QtSound::play(const std::string& name, const std::string& type) {
  // The old sound stops even if the new file then fails to load.
  stop();
  QFile f(QStringLiteral("%1/%2/%3.wav").arg(root_, QString::fromStdString(type), QString::fromStdString(name)));
  if (!f.open(QIODevice::ReadOnly)) return false;
  WavData wav;
  // parseWav has already refused a zero channel count or zero sample rate; the limits here bound
  // them from above.
  if (!parseWav(f.readAll(), wav) || wav.channels > kMaxCanais || wav.sampleRate > kMaxTaxa) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The generation is raised under the lock, so the worker sees the request and its number
    // together.
    pedido_ = Pedido{std::move(wav), ++geracao_};
  }
  cv_.notify_all();
  // The worker starts with the first accepted sound and lasts until the destructor.
  if (!thread_.joinable()) thread_ = std::thread([this] { tocar(); });
  return true;
}

void QtSound::falhou() {
  // The call is queued so the callback runs on the object's thread, not on the worker.
  QMetaObject::invokeMethod(this, [this] {
    if (onLateFailure_) onLateFailure_();
  }, Qt::QueuedConnection);
}

void QtSound::tocar() {
  for (;;) {
    Pedido p;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      cv_.wait(lock, [this] { return fim_ || pedido_; });
      // fim_ takes priority over a pending request.
      if (fim_) return;
      p = std::move(*pedido_);
      pedido_.reset();
    }
    // Stays true until a later play(), stop() or the destructor raises the generation.
    const auto atual = [&] { return geracao_.load() == p.geracao; };
    const Pulse* pa = pulse();
    if (!pa) {
      falhou();
      continue;
    }
    pa_sample_spec formato{};
    formato.format = p.wav.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
    formato.rate = static_cast<uint32_t>(p.wav.sampleRate);
    formato.channels = static_cast<uint8_t>(p.wav.channels);
    // For 16-bit stereo, a frame is 4 bytes, and at 44100 Hz that is 176400 bytes per second.
    const std::size_t quadro = static_cast<std::size_t>(p.wav.channels * (p.wav.bitsPerSample / 8));
    const std::size_t porSegundo = quadro * static_cast<std::size_t>(p.wav.sampleRate);
    // A short buffer on the server, so that a sound stopped or replaced falls silent at once.
    pa_buffer_attr buffer{};
    buffer.maxlength = buffer.prebuf = buffer.minreq = buffer.fragsize = static_cast<uint32_t>(-1);
    // Only the target length is set, to a tenth of a second (17640 bytes in the example). The -1
    // values let the server choose the rest.
    buffer.tlength = static_cast<uint32_t>(porSegundo / 10);
    int erro = 0;
    pa_simple* s = pa->novo(nullptr, "Quiro Zembalotte", PA_STREAM_PLAYBACK, nullptr, "efeito", &formato, nullptr,
                            &buffer, &erro);
    if (!s) {
      falhou();
      continue;
    }
    // Written in pieces of 20 ms, each a whole number of frames, looking between them for a
    // newer request.
    const std::size_t pedaco = std::max(quadro, porSegundo / 50 / quadro * quadro);
    const QByteArray& dados = p.wav.samples;
    bool ok = true;
    for (qsizetype i = 0; ok && i < dados.size() && atual(); i += static_cast<qsizetype>(pedaco)) {
      const auto n = std::min<std::size_t>(pedaco, static_cast<std::size_t>(dados.size() - i));
      ok = pa->escrever(s, dados.constData() + i, n, &erro) >= 0;
    }
    // Until what was written has been heard, or a newer request comes.
    while (ok && atual()) {
      // The latency is in microseconds. Sleeping at most 20 ms lets a newer request be noticed
      // within that time. The loop ends under 1 ms or when the latency cannot be read.
      const pa_usec_t resta = pa->latencia(s, &erro);
      if (resta == static_cast<pa_usec_t>(-1) || resta < 1000) break;
      std::this_thread::sleep_for(std::chrono::microseconds(std::min<pa_usec_t>(resta, 20000)));
    }
    // A superseded sound drops its queued audio rather than playing it out.
    if (!atual()) pa->descartar(s, &erro);
    pa->liberar(s);
    // Only a write error is reported; being superseded is not a failure.
    if (!ok) falhou();
  }
}

}  // namespace common
