#include "screen_saver/core/SSzurpaModulo.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "screen_saver/core/Textos.h"

namespace brelmo {

std::string codificar(const Configuracao& c) {
  std::string out;
  common::putI16(out, c.LimparAoIniciar);
  common::putI32(out, c.CorForma);
  common::putI16(out, c.Velocidade);
  out.push_back(static_cast<char>(c.Forma));
  common::putI16(out, c.MultiplasFormas);
  out.push_back(static_cast<char>(c.Quantidade));
  return out;
}

void corrigir(Configuracao& c) {
  if (c.Velocidade > 99 || c.Velocidade < 1) c.Velocidade = 98;
  if (c.Quantidade == 0 || c.Quantidade > kMaxQuantidade) c.Quantidade = 1;
  if (c.Forma >= kFormas) c.Forma = 0;
  if (c.CorForma != -1 && (c.CorForma < 0 || c.CorForma > 0x00FFFFFF)) c.CorForma &= 0x00FFFFFF;
}

Configuracao decodificar(std::string_view bytes) {
  // The old runtime read zeros past the end of a file, so a short file is padded with them.
  std::string b(bytes.substr(0, kTamanhoArquivo));
  b.resize(kTamanhoArquivo, '\0');
  Configuracao c;
  c.LimparAoIniciar = static_cast<common::Bool16>(common::getU16(b, 0));
  c.CorForma = static_cast<std::int32_t>(common::getU32(b, 2));
  c.Velocidade = static_cast<std::int16_t>(common::getU16(b, 6));
  c.Forma = static_cast<std::uint8_t>(b[8]);
  c.MultiplasFormas = static_cast<common::Bool16>(common::getU16(b, 9));
  c.Quantidade = static_cast<std::uint8_t>(b[11]);
  corrigir(c);
  return c;
}

std::filesystem::path caminhoConfiguracao(const std::filesystem::path& pastaConfiguracao) {
  return common::findIgnoreCase(pastaConfiguracao, "Brelmo.QZx");
}

bool SalvarArquivoConfiguracao(const std::filesystem::path& arquivo, const Configuracao& c) {
  // Overwritten in place from the first byte and never truncated: the file is always
  // 12 bytes, and whatever an older file carried past them is left alone.
  const int fd = ::open(arquivo.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string data = codificar(c);
  std::size_t feito = 0;
  bool ok = true;
  while (feito < data.size()) {
    const ssize_t n = ::pwrite(fd, data.data() + feito, data.size() - feito, static_cast<off_t>(feito));
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    feito += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

namespace {

std::optional<std::string> lerInicio(const std::filesystem::path& arquivo) {
  const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string data(kTamanhoArquivo, '\0');
  std::size_t lido = 0;
  bool ok = true;
  while (lido < data.size()) {
    const ssize_t n = ::read(fd, data.data() + lido, data.size() - lido);
    if (n < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    if (n == 0) break;
    lido += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (!ok) return std::nullopt;
  data.resize(lido);
  return data;
}

}  // namespace

Leitura LerArquivoConfiguracao(const std::filesystem::path& arquivo, Configuracao& c) {
  std::error_code ec;
  bool ok = true;
  if (!std::filesystem::exists(arquivo, ec)) {
    ok = !ec && SalvarArquivoConfiguracao(arquivo, Configuracao{});
  }
  std::optional<std::string> dados;
  if (ok) dados = lerInicio(arquivo);
  if (dados) {
    c = decodificar(*dados);
    return Leitura::Lida;
  }
  c = Configuracao{};
  return SalvarArquivoConfiguracao(arquivo, c) ? Leitura::FalhaRecuperada : Leitura::FalhaGrave;
}

namespace {

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// A decimal number as the old runtime recognised one: leading spaces, a sign, digits with
// an optional fraction and an optional exponent.
std::optional<double> lerNumero(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  const std::size_t inicio = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digitos = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digitos;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digitos;
  }
  if (digitos == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    const std::size_t expInicio = j;
    while (j < s.size() && isDigit(s[j])) ++j;
    if (j == expInicio) return std::nullopt;
    i = j;
  }
  if (i != s.size()) return std::nullopt;
  return std::strtod(std::string(s.substr(inicio)).c_str(), nullptr);
}

std::uint32_t lerJanela(std::string_view texto) {
  const std::string t = common::trimSpaces(texto);
  if (t.empty()) return 0;
  char* fim = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(t.c_str(), &fim, 0);
  if (errno != 0 || fim == t.c_str() || *fim != '\0' || t[0] == '-' ||
      v > std::numeric_limits<std::uint32_t>::max())
    return 0;
  return static_cast<std::uint32_t>(v);
}

}  // namespace

std::int32_t ObterJanelaPai(std::string_view text) {
  const std::string t = common::trimSpaces(text);
  for (std::size_t n = t.size(); n >= 1; --n) {
    const auto v = lerNumero(std::string_view(t).substr(t.size() - n));
    if (!v) continue;
    const double r = common::roundHalfEven(*v);
    if (r < std::numeric_limits<std::int32_t>::min() || r > std::numeric_limits<std::int32_t>::max()) return 0;
    return static_cast<std::int32_t>(r);
  }
  return 0;
}

std::string normalizarLinha(std::string_view linha) {
  return common::lowerCp1252(common::trimSpaces(linha));
}

Comando interpretarLinha(const std::string& linha, std::string_view xscreensaverWindow) {
  const auto comeca = [&](std::string_view p) {
    return linha.starts_with(p) && (linha.size() == p.size() || linha[p.size()] == ' ' || linha[p.size()] == '=');
  };
  if (comeca("--root") || comeca("-root")) return {Modo::Raiz, lerJanela(xscreensaverWindow)};
  for (std::string_view p : {std::string_view("--window-id"), std::string_view("-window-id")}) {
    if (comeca(p)) return {Modo::JanelaHospede, lerJanela(std::string_view(linha).substr(p.size() + (linha.size() > p.size() ? 1 : 0)))};
  }
  const std::string_view chave = std::string_view(linha).substr(0, 2);
  if (chave == "/s") return {Modo::Salvar, 0};
  if (chave == "/c") return {Modo::Configurar, 0};
  if (chave == "/p") {
    const std::int32_t h = ObterJanelaPai(linha);
    return {Modo::Preview, h > 0 ? static_cast<std::uint32_t>(h) : 0u};
  }
  return {Modo::Nenhum, 0};
}

std::string LocalizarWindows(const std::vector<std::filesystem::path>& candidatas) {
  std::error_code ec;
  for (const auto& p : candidatas) {
    if (std::filesystem::is_directory(p, ec)) return p.string();
  }
  return {};
}

std::vector<std::filesystem::path> pastasDeProtetores() {
  return {"/usr/libexec/xscreensaver", "/usr/lib/xscreensaver", "/usr/lib64/xscreensaver"};
}

Comando decidirModo(std::string_view linhaBruta, const std::string& pastaPrograma,
                    const std::string& pastaWindows, common::IDialogs& dialogs,
                    std::string_view xscreensaverWindow) {
  std::string linha = normalizarLinha(linhaBruta);
  if (linha.empty()) {
    if (pastaPrograma == pastaWindows) {
      linha = "/c";
    } else {
      const auto r = dialogs.message(textos::kPerguntaConfigurar, textos::kTituloProtetor,
                                     common::Icon::Question, common::Buttons::YesNo);
      linha = r == common::Answer::Yes ? "/c" : "/s";
    }
  }
  return interpretarLinha(linha, xscreensaverWindow);
}

}  // namespace brelmo
