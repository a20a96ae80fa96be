#pragma once
// A scripted MIDI player: records what the program asks and queues the end
// notifications the way the real player reports them from the event loop.
#include <functional>
#include <string>
#include <vector>

#include "common/Services.h"

namespace teste {

class MusicaFalsa : public common::IMusic {
 public:
  bool open(const std::string& file) override {
    close();
    ++aberturas;
    if (falharOpen) return false;
    aberto = file;
    return true;
  }
  void setPieceSoundfont(const std::string& s) override { soundfont = s; }
  bool play() override {
    if (aberto.empty() || falharPlay) return false;
    tocando = true;
    tocadas.push_back(aberto);
    soundfonts.push_back(soundfont);
    return true;
  }
  void close() override {
    ++fechamentos;
    if (tocando) pendentes.push_back(4);
    tocando = false;
    aberto.clear();
  }
  bool isPlaying() const override { return tocando; }
  void setOnDone(std::function<void(int)> f) override { onDone = std::move(f); }

  // Runs the queued notifications, as the event loop would.
  void entregar() {
    while (!pendentes.empty()) {
      const int c = pendentes.front();
      pendentes.erase(pendentes.begin());
      onDone(c);
    }
  }
  // The piece playing reaches its end.
  void terminar() {
    tocando = false;
    aberto.clear();
    onDone(1);
  }
  // The file name of the piece last started.
  std::string ultima() const {
    if (tocadas.empty()) return {};
    return tocadas.back().substr(tocadas.back().find_last_of('/') + 1);
  }

  std::string aberto;
  bool tocando = false, falharOpen = false, falharPlay = false;
  int aberturas = 0, fechamentos = 0;
  std::vector<std::string> tocadas;
  std::string soundfont;                // the piece's soundfont, as last set
  std::vector<std::string> soundfonts;  // the one each piece of `tocadas` started with
  std::vector<int> pendentes;
  std::function<void(int)> onDone;
};

}  // namespace teste
