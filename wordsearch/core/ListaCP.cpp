/*
 * Reads and writes word-list files, sorts words and list names, checks words and typed list names,
 * and joins the named lists of a folder into the generator's pool. A file holds the word count
 * minus one as a signed 16-bit value, then each word with a 16-bit length before it, then the
 * signature. Decoding stops after the last word and never looks at the signature. gravarListaCP
 * overlays an existing file rather than shortening it.
 */
#include "wordsearch/core/ListaCP.h"

#include <algorithm>
#include <system_error>

#include "common/Files.h"
#include "common/TaggedValues.h"
#include "common/Win1252.h"
#include "wordsearch/core/Textos.h"

namespace cacapalavras {

namespace {

const std::string& assinatura() {
  // The signature is converted from UTF-8 to Windows-1252 once and kept, so every file gets the
  // same bytes.
  static const std::string s = common::utf8ToCp1252(textos::kAssinaturaCP);
  return s;
}

}  // namespace

bool precede(std::string_view a, std::string_view b) { return common::collateLess(a, b); }

// Being stable, the sort keeps words that compare equal in their input order.
void ordenar(Palavras& palavras) { std::stable_sort(palavras.begin(), palavras.end(), precede); }

void ordenarNomes(std::vector<std::string>& nomes) {
  std::stable_sort(nomes.begin(), nomes.end(), [](const std::string& a, const std::string& b) {
    return precede(common::utf8ToCp1252(a), common::utf8ToCp1252(b));
  });
}

std::string codificarListaCP(const Palavras& palavras) {
  std::string s;
  // For three words the file stores 2. An empty list stores -1, which decodificarListaCP refuses
  // as ContagemNegativa.
  common::putI16(s, static_cast<std::int16_t>(static_cast<int>(palavras.size()) - 1));
  for (const auto& p : palavras) {
    common::putU16(s, static_cast<std::uint16_t>(p.size()));
    s += p;
  }
  s += assinatura();
  return s;
}

std::string sobreporListaCP(std::string_view antigo, const Palavras& palavras) {
  std::string s = codificarListaCP(palavras);
  // Example: with an old file of 100 bytes and a new encoding of 80, the result is 100 bytes, and
  // old bytes 80..99 stay after the signature.
  if (antigo.size() > s.size()) s.append(antigo.substr(s.size()));
  return s;
}

bool gravarListaCP(const std::filesystem::path& arquivo, const Palavras& palavras) {
  std::error_code ec;
  std::string antigo;
  // A missing file leaves antigo empty, which writes the plain encoding. An existing file that
  // cannot be read stops the save with nothing written.
  if (std::filesystem::exists(arquivo, ec)) {
    const auto dados = common::readFile(arquivo);
    if (!dados) return false;
    antigo = *dados;
  }
  return common::writeFileAtomic(arquivo, sobreporListaCP(antigo, palavras));
}

LeituraLista decodificarListaCP(std::string_view d) {
  LeituraLista r;
  if (d.size() < 2) {
    r.erro = ErroLista::Truncado;
    return r;
  }
  // The count is read unsigned and reinterpreted, so 0xFFFF becomes -1.
  const auto n = static_cast<std::int16_t>(common::getU16(d, 0));
  if (n < 0) {
    r.erro = ErroLista::ContagemNegativa;
    return r;
  }
  std::size_t pos = 2;
  r.palavras.reserve(static_cast<std::size_t>(n) + 1);
  for (int i = 0; i <= n; ++i) {
    if (pos + 2 > d.size()) {
      r.erro = ErroLista::Truncado;
      break;
    }
    const std::size_t len = common::getU16(d, pos);
    pos += 2;
    // The check is against the bytes that remain, which cannot wrap, since the test above keeps
    // pos within the data.
    if (len > d.size() - pos) {
      r.erro = ErroLista::Truncado;
      break;
    }
    r.palavras.emplace_back(d.substr(pos, len));
    pos += len;
  }
  // A truncated file yields no words at all, never a partial list.
  if (!r.ok()) r.palavras.clear();
  return r;
}

LeituraLista lerListaCP(const std::filesystem::path& arquivo) {
  // 16001 words of at most 65535 bytes each cannot pass 1 GiB; a list that large is not
  // a word list anyway, so the cap stays far lower.
  const auto dados = common::readFile(arquivo, 64u << 20);
  if (!dados) return LeituraLista{{}, ErroLista::Ilegivel};
  return decodificarListaCP(*dados);
}

bool editorAceita(std::string_view d) {
  if (d.size() < 2) return false;
  // Read unsigned, a negative count such as 0xFFFF is also refused, and 16000 is the largest count
  // let through.
  return common::getU16(d, 0) < 16001;
}

std::optional<std::string> motivoPalavraInvalida(std::string_view p) {
  // Lengths are in bytes, which in Windows-1252 means one byte per letter.
  if (p.size() < 2 || p.size() > 16) return "a palavra deve ter de 2 a 16 letras";
  for (unsigned char c : p)
    if (!common::isWordChar(c)) return "caractere não aceito: '" + common::cp1252ToUtf8(std::string(1, static_cast<char>(c))) + "'";
  return std::nullopt;
}

std::vector<std::string> nomesListas(const std::filesystem::path& pasta) {
  std::vector<std::string> nomes;
  std::error_code ec;
  for (const auto& entrada : std::filesystem::directory_iterator(pasta, ec)) {
    const std::string nome = common::pathToUtf8(entrada.path().filename());
    // A name must have something before ".CP", so a file named just ".CP" is left out.
    if (nome.size() <= 3 || !common::equalsIgnoreCase(nome.substr(nome.size() - 3), ".CP")) continue;
    std::error_code ec2;
    // Directories whose names end in .CP, and entries whose type cannot be read, are skipped.
    if (!entrada.is_regular_file(ec2)) continue;
    nomes.push_back(nome.substr(0, nome.size() - 3));
  }
  ordenarNomes(nomes);
  return nomes;
}

bool nomeListaValido(std::string_view nome) {
  if (nome.empty() || nome == "." || nome == "..") return false;
  for (unsigned char c : nome)
    if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':') return false;
  return true;
}

std::filesystem::path arquivoLista(const std::filesystem::path& pasta, const std::string& nome) {
  // The lookup ignores case, so the name "lista" also finds "LISTA.cp".
  return common::findIgnoreCase(pasta, nome + ".CP");
}

std::optional<Palavras> juntarListas(const std::filesystem::path& pasta, const std::vector<std::string>& nomes,
                                     std::string* ilegivel) {
  Palavras todas;
  for (const auto& nome : nomes) {
    const auto arquivo = arquivoLista(pasta, nome);
    auto lida = lerListaCP(arquivo);
    if (!lida.ok()) {
      if (ilegivel) *ilegivel = common::pathToUtf8(arquivo.filename());
      return std::nullopt;
    }
    // The limit is checked before appending. Example: 20000 words joined with 15000 makes 35000,
    // more than 32767, so the result is nullopt and ilegivel is left untouched.
    if (todas.size() + lida.palavras.size() > kMaximoPalavrasJuntas) return std::nullopt;
    todas.insert(todas.end(), std::make_move_iterator(lida.palavras.begin()),
                 std::make_move_iterator(lida.palavras.end()));
  }
  return todas;
}

}  // namespace cacapalavras
