#include "screen_saver/core/PreferenciasDaemon.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

namespace brelmo {

namespace {

std::string aparado(std::string_view s) {
  std::size_t i = 0, j = s.size();
  while (i < j && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  while (j > i && std::isspace(static_cast<unsigned char>(s[j - 1]))) --j;
  return std::string(s.substr(i, j - i));
}

std::string minusculo(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

// The resources of one file, keys in lower case without the "*" or "XScreenSaver." that the
// app-defaults put in front. A line ending in a backslash goes on in the next one (the list of
// programs is written that way). Only the first value of a key counts, as in the daemon.
std::map<std::string, std::string> recursos(const std::filesystem::path& arquivo) {
  std::map<std::string, std::string> r;
  std::error_code ec;
  if (arquivo.empty() || !std::filesystem::is_regular_file(arquivo, ec)) return r;
  std::ifstream in(arquivo, std::ios::binary);
  std::string linha, logica;
  std::size_t lidos = 0;
  while (std::getline(in, linha)) {
    // A preferences file is a few kilobytes; a huge one is not worth reading to the end.
    lidos += linha.size();
    if (lidos > (1u << 22)) break;
    if (!linha.empty() && linha.back() == '\r') linha.pop_back();
    if (!linha.empty() && linha.back() == '\\') {
      logica += linha.substr(0, linha.size() - 1);
      continue;
    }
    logica += linha;
    const std::string l = aparado(logica);
    logica.clear();
    if (l.empty() || l[0] == '#' || l[0] == '!') continue;
    const std::size_t dois = l.find(':');
    if (dois == std::string::npos) continue;
    std::string chave = minusculo(aparado(std::string_view(l).substr(0, dois)));
    for (const char* prefixo : {"xscreensaver.", "xscreensaver*", "*", "."})
      if (chave.starts_with(prefixo)) chave.erase(0, std::string_view(prefixo).size());
    r.emplace(chave, aparado(std::string_view(l).substr(dois + 1)));
  }
  return r;
}

std::optional<bool> booleano(const std::string& v) {
  const std::string t = minusculo(v);
  if (t == "true" || t == "on" || t == "yes" || t == "1") return true;
  if (t == "false" || t == "off" || t == "no" || t == "0") return false;
  return std::nullopt;
}

}  // namespace

PreferenciasImagem lerPreferenciasImagem(const std::filesystem::path& arquivoUsuario,
                                         const std::filesystem::path& padroesSistema,
                                         const std::filesystem::path& home) {
  const auto usuario = recursos(arquivoUsuario);
  const auto sistema = recursos(padroesSistema);
  const auto booleanoDe = [&](const char* chave, bool padrao) {
    for (const auto* f : {&usuario, &sistema})
      if (const auto it = f->find(chave); it != f->end())
        if (const auto b = booleano(it->second)) return *b;
    return padrao;
  };
  PreferenciasImagem p;
  p.mostrarDesktop = booleanoDe("grabdesktopimages", false);
  p.imagensAleatorias = booleanoDe("chooserandomimages", false);
  for (const auto* f : {&usuario, &sistema}) {
    const auto it = f->find("imagedirectory");
    if (it == f->end()) continue;
    std::string pasta = it->second;
    if (pasta.starts_with('~') && !home.empty()) pasta = home.string() + pasta.substr(1);
    p.pastaImagens = pasta;
    break;
  }
  return p;
}

std::filesystem::path arquivoPreferenciasUsuario() {
  const char* home = std::getenv("HOME");
  return home && *home ? std::filesystem::path(home) / ".xscreensaver" : std::filesystem::path();
}

std::filesystem::path arquivoPadroesSistema() { return "/etc/X11/app-defaults/XScreenSaver"; }

std::vector<std::filesystem::path> arquivosDaPasta(const std::filesystem::path& pasta, std::size_t limite) {
  std::vector<std::filesystem::path> r;
  std::error_code ec;
  if (pasta.empty() || !std::filesystem::is_directory(pasta, ec)) return r;
  std::filesystem::recursive_directory_iterator it(pasta, std::filesystem::directory_options::skip_permission_denied, ec);
  // Entries visited, files or not: a folder of millions of entries is not walked to its end.
  std::size_t vistos = 0;
  for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (++vistos > 20 * limite || r.size() >= limite) break;
    std::error_code e2;
    if (it->is_regular_file(e2)) r.push_back(it->path());
  }
  std::sort(r.begin(), r.end());
  return r;
}

}  // namespace brelmo
