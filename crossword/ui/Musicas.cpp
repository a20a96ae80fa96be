#include "crossword/ui/Musicas.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileSystemModel>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>

#include "common/Files.h"
#include "common_qt/Accessible.h"
#include "common_qt/Ativacao.h"
#include "crossword/control/Jogo.h"
#include "crossword/core/Musicas.h"
#include "crossword/core/Textos.h"

namespace rovavevu {

namespace {
QString q(const char* s) { return QString::fromUtf8(s); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Twips to pixels.
constexpr int px(int twips) { return twips / 15; }
}  // namespace

Musicas::Musicas(QWidget* principal, Jogo& jogo) : QDialog(principal), jogo_(jogo) {
  setObjectName(QStringLiteral("Musicas"));
  setAttribute(Qt::WA_DeleteOnClose);
  // A tool window: fixed border, no minimise or maximise button, not in the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setWindowTitle(q(textos::kTituloDlgMusicas));
  setFixedSize(px(4575), px(3375));
  move(px(2190), px(1455));
  // The small dialog font the control positions were laid out for.
  QFont fonte(QStringLiteral("Arial"));
  fonte.setPixelSize(11);
  setFont(fonte);

  auto* label1 = new QLabel(q(textos::kInformePasta), this);
  label1->setGeometry(px(120), px(0), px(3375), px(255));

  modelo_ = new QFileSystemModel(this);
  modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  dir1_ = new QTreeView(this);
  dir1_->setObjectName(QStringLiteral("Dir1"));
  dir1_->setModel(modelo_);
  for (int c = 1; c < modelo_->columnCount(); ++c) dir1_->hideColumn(c);
  common::nameField(label1, dir1_);
  dir1_->setHeaderHidden(true);
  dir1_->setGeometry(px(120), px(240), px(4335), px(1890));
  connect(dir1_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { Dir1_Change(); });
  // The model reads folders in the background: bring the folder shown into view once
  // its parents are listed.
  connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this] { mostrarAtual(); });

  auto* label2 = new QLabel(q(textos::kDriveAtual), this);
  label2->setGeometry(px(120), px(2160), px(855), px(255));
  drive1_ = new QComboBox(this);
  drive1_->setObjectName(QStringLiteral("Drive1"));
  drive1_->setGeometry(px(120), px(2400), px(4335), px(315));
  common::nameField(label2, drive1_);
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) drive1_->addItem(v.rootPath());
  connect(drive1_, &QComboBox::activated, this, [this](int i) { escolherUnidade(i); });

  auto* ok = new QPushButton(q(textos::kOk), this);
  ok->setObjectName(QStringLiteral("Command1"));
  ok->setGeometry(px(120), px(2880), px(1095), px(375));
  connect(ok, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // The white box with a sunken edge behind the count.
  auto* shape1 = new QFrame(this);
  shape1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  shape1->setAutoFillBackground(true);
  QPalette branco = shape1->palette();
  branco.setColor(QPalette::Window, Qt::white);
  shape1->setPalette(branco);
  shape1->setGeometry(px(1440), px(2880), px(1695), px(375));
  label3_ = new QLabel(q(textos::kEncontradasInicio), this);
  label3_->setObjectName(QStringLiteral("Label3"));
  label3_->setGeometry(px(1560), px(2955), px(1455), px(180) + 2);

  auto* cancelar = new QPushButton(q(textos::kCancelar), this);
  cancelar->setObjectName(QStringLiteral("Command2"));
  cancelar->setGeometry(px(3360), px(2880), px(1095), px(375));
  connect(cancelar, &QPushButton::clicked, this, &QWidget::close);

  // Form_Load: the music is silent while the dialog is open.
  const QString pasta = q(jogo_.abrirMusicas());
  try {
    exibirPasta(pasta);
  } catch (const std::exception&) {
    mensagem(textos::kErroInesperado, textos::kTituloDiretorio, common::Icon::Error);
  }
}

QString Musicas::pastaExibida() const {
  const QModelIndex i = dir1_->currentIndex();
  return i.isValid() ? modelo_->filePath(i) : modelo_->rootPath();
}

void Musicas::selecionarUnidadeDe(const QString& pasta) {
  const QString raiz = QStorageInfo(pasta).rootPath();
  const QSignalBlocker bloqueio(drive1_);
  int i = drive1_->findText(raiz);
  if (i < 0) {
    drive1_->addItem(raiz);
    i = drive1_->count() - 1;
  }
  drive1_->setCurrentIndex(i);
}

void Musicas::exibirPasta(const QString& pasta) {
  selecionarUnidadeDe(pasta);
  const QString raiz = drive1_->currentText();
  modelo_->setRootPath(raiz);
  dir1_->setRootIndex(modelo_->index(raiz));
  const QModelIndex i = modelo_->index(pasta);
  if (i.isValid() && i != dir1_->rootIndex()) {
    dir1_->setCurrentIndex(i);
    mostrarAtual();
  } else {
    dir1_->setCurrentIndex({});
  }
  Dir1_Change();
}

void Musicas::mostrarAtual() {
  const QModelIndex i = dir1_->currentIndex();
  if (!i.isValid()) return;
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent()) dir1_->expand(p);
  dir1_->expand(i);
  dir1_->scrollTo(i, QAbstractItemView::PositionAtCenter);
}

void Musicas::escolherUnidade(int i) {
  try {
    trocarUnidade(i);
  } catch (const std::exception&) {
    mensagem(textos::kErroInesperado, textos::kTituloDrive, common::Icon::Error);
  }
}

void Musicas::trocarUnidade(int i) {
  const QString raiz = drive1_->itemText(i);
  const QStorageInfo volume(raiz);
  if (!volume.isValid() || !volume.isReady() || !QFileInfo(raiz).isDir()) {
    // Volume names are case-sensitive paths here, so the name is shown as it is.
    mensagem(textos::kUnidade + raiz.toStdString(), textos::kTituloUnidadeInvalida, common::Icon::Warning);
    jogo_.estado.PastaMusicas = common::pathToUtf8(jogo_.pastas().shipped);
    exibirPasta(q(jogo_.estado.PastaMusicas));
    return;
  }
  exibirPasta(raiz);
}

void Musicas::Dir1_Change() {
  std::size_t total = 0;
  try {
    total = listarMusicas(common::pathFromUtf8(pastaExibida().toStdString()), static_cast<std::size_t>(-1)).size();
  } catch (const std::exception&) {
    // An unreadable folder has no music to offer.
  }
  label3_->setText(q(textos::kEncontradas) + QString::number(total));
}

void Musicas::Command1_Click() {
  // The game may answer with a message about the folder: the dialog stays while it is up,
  // and a dialog closed meanwhile some other way is not touched again.
  const QPointer<Musicas> vivo(this);
  emMensagem_ = true;
  jogo_.okMusicas(pastaExibida().toStdString());
  if (!vivo) return;
  emMensagem_ = false;
  close();
}

void Musicas::mensagem(const std::string& texto, const std::string& titulo, common::Icon icone) {
  emMensagem_ = true;
  jogo_.servicos().dialogs.message(texto, titulo, icone);
  emMensagem_ = false;
}

void Musicas::closeEvent(QCloseEvent* e) {
  // Form_Unload, once whichever way the dialog closes.
  if (!fechado_) {
    fechado_ = true;
    jogo_.fecharMusicas();
  }
  e->accept();
}

void Musicas::reject() {
  // Esc closes like every other way, so that the music resumes.
  close();
}

void Musicas::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || isActiveWindow() || emMensagem_) return;
  // Another window of the program became active: the dialog steps aside.
  QTimer::singleShot(0, this, [this] {
    if (!emMensagem_ && common::outraJanelaAtivada(this)) close();
  });
}

}  // namespace rovavevu
