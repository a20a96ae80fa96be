// The daemon's settings program builds Brelmo's command line from brelmo.xml: every line it
// can build must be one that Brelmo understands, with the values it means.
#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>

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
}
