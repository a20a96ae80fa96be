// The daemon's settings program builds Brelmo's command line from brelmo.xml: every line it
// can build must be one that Brelmo understands, with the values it means.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <map>
#include <vector>

#include "screen_saver/core/SSzurpaModulo.h"

using namespace brelmo;

namespace {

struct Argumento {
  QString texto;
  QString id;
};

std::string substituir(const QString& modelo, int valor) {
  QString t = modelo;
  return t.replace(QStringLiteral("%"), QString::number(valor)).toStdString();
}

}  // namespace

TEST(DescricaoXml, CadaLinhaQueODaemonMontaEhEntendida) {
  QFile f(QStringLiteral(BRELMO_XML));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  QString nome, rotulo, descricao;
  int numeros = 0, opcoes = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (xml.name() == QStringLiteral("screensaver")) {
      nome = a.value("name").toString();
      rotulo = a.value("_label").toString();
    } else if (xml.name() == QStringLiteral("command")) {
      EXPECT_EQ(interpretarLinha(a.value("arg").toString().toStdString()).modo, Modo::Raiz);
    } else if (xml.name() == QStringLiteral("number")) {
      ++numeros;
      const QString id = a.value("id").toString();
      for (const char* campo : {"low", "high", "default"}) {
        const int v = a.value(campo).toInt();
        const Comando c = interpretarLinha("--root " + substituir(a.value("arg").toString(), v));
        EXPECT_TRUE(c.erros.empty()) << id.toStdString() << " " << campo;
        Configuracao cfg;
        aplicar(c.opcoes, cfg);
        EXPECT_EQ(id == "velocidade" ? cfg.Velocidade : cfg.Quantidade, v) << id.toStdString();
      }
      EXPECT_EQ(a.value("default").toInt(), id == "velocidade" ? Configuracao{}.Velocidade : Configuracao{}.Quantidade);
    } else if (xml.name() == QStringLiteral("option") || xml.name() == QStringLiteral("boolean")) {
      ++opcoes;
      const QString arg = a.value("arg-set").toString();
      if (arg.isEmpty()) continue;  // the default: nothing on the line
      const Comando c = interpretarLinha("--root " + arg.toLower().toStdString());
      EXPECT_TRUE(c.erros.empty()) << arg.toStdString();
      EXPECT_NE(c.opcoes, Opcoes{}) << arg.toStdString();
    } else if (xml.name() == QStringLiteral("_description")) {
      descricao = xml.readElementText();
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(nome, "Brelmo");
  EXPECT_EQ(rotulo, "Brelmo");
  EXPECT_EQ(numeros, 2);
  EXPECT_EQ(opcoes, 8 + 10 + 1);
  EXPECT_TRUE(descricao.contains(QStringLiteral("área de trabalho")));
  // The rule for the daemon's settings and what works on Wayland, said where the user reads.
  EXPECT_TRUE(descricao.contains(QStringLiteral("Reset to Defaults")));
  EXPECT_TRUE(descricao.contains(QStringLiteral("não é lido")));
  EXPECT_TRUE(descricao.contains(QStringLiteral("Wayland")));
  EXPECT_TRUE(descricao.contains(QStringLiteral("swayidle")));
}

// "Reset to Defaults" leaves every entry at its default, and the daemon then passes nothing but
// "--root": the saver must draw what the dialog shows, which is what each entry's default
// stands for. Each select's default is its option without an argument.
TEST(DescricaoXml, PadroesDoDialogoSaoOsDoProtetor) {
  QFile f(QStringLiteral(BRELMO_XML));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QXmlStreamReader xml(&f);
  QString select;
  std::map<QString, QString> semArgumento;
  std::vector<QString> formas;
  bool limparTemArgumentoAoDesmarcar = true;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (xml.name() == QStringLiteral("select")) select = a.value("id").toString();
    if (xml.name() == QStringLiteral("option")) {
      if (a.value("arg-set").isEmpty()) semArgumento[select] = a.value("id").toString();
      if (select == "forma") formas.push_back(a.value("arg-set").toString());
    }
    if (xml.name() == QStringLiteral("boolean")) limparTemArgumentoAoDesmarcar = !a.value("arg-unset").isEmpty();
  }
  const Comando c = interpretarLinha("--root");
  Configuracao cfg;
  aplicar(c.opcoes, cfg);
  EXPECT_EQ(cfg, Configuracao{});
  EXPECT_EQ(semArgumento["forma"], "circulo");
  EXPECT_EQ(cfg.Forma, 0);
  EXPECT_EQ(cfg.MultiplasFormas, common::kFalse);
  EXPECT_EQ(semArgumento["cor"], "multiplas-cores");
  EXPECT_EQ(cfg.CorForma, -1);
  EXPECT_FALSE(limparTemArgumentoAoDesmarcar);
  EXPECT_EQ(cfg.LimparAoIniciar, common::kFalse);
  // The shapes in the order of the strip, so the label names the shape drawn.
  ASSERT_EQ(formas.size(), 8u);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(formas[static_cast<std::size_t>(i)], QStringLiteral("--forma %1").arg(i));
}
