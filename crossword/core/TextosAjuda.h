/*
 * Holds, as UTF-8 string constants, the texts the game gives to screen readers and the HTML of its
 * help page. The %1, %2… markers are positional slots filled in where each string is used. The
 * number and order of a constant's markers are therefore part of its contract, and reordering them
 * changes what every caller must pass. The help page also names a picture, "exemplo", which
 * whoever shows the page must supply under that name.
 */
#pragma once
// The "Como jogar" page (UTF-8 HTML) and what a screen reader says about the board. %1 is the folder of the settings and %2 that of the other files; the picture
// "exemplo" is a small sample board drawn by the game itself.
namespace rovavevu::textos {

// Names and announcements for screen readers.
inline constexpr char kNomeTabuleiro[] = "Tabuleiro";
// These are the accessible names of the parts the help page lists for screen-reader players: the
// board, the clue notebook and its page corner.
inline constexpr char kNomeDicas[] = "Dicas";
// Names the control that shows the other half of the clues, which does the same as the + key and
// the folded corner described in the help text.
inline constexpr char kNomeVirarPagina[] = "Próxima página das dicas";
// Cells: "vazio" where no letter goes, a letter still to be found, a word's identifier.
inline constexpr char kCelulaVazia[] = "vazio";
inline constexpr char kCelulaDesconhecida[] = "letra desconhecida";
// Takes three slots in the same order as kPalavraAtual below, without the letters; %2 is meant for
// kHorizontal or kVertical.
inline constexpr char kCelulaIdentificador[] = "palavra %1, %2, %3 letras";
inline constexpr char kHorizontal[] = "horizontal";
inline constexpr char kVertical[] = "vertical";
// Starts with a space so it can be appended straight after another text.
inline constexpr char kSufixoResolvida[] = " (resolvida)";
// The word being typed: identifier, direction, length, the known letters with gaps ("_").
inline constexpr char kPalavraAtual[] = "Palavra %1, %2, %3 letras: %4";
// A clue line: "c. Quadro de avisos".
inline constexpr char kLinhaDica[] = "%1. %2";
// What the board says of itself when it has the focus (%1: words still to solve).
inline constexpr char kDescricaoSemJogo[] = "Nenhum jogo. F2 começa um novo.";
// The noun after %1 is always plural, whatever count is passed.
inline constexpr char kDescricaoJogo[] = "Faltam %1 palavras. Digite a letra de uma palavra para preenchê-la.";
// Announcements.
inline constexpr char kAnuncioJogo[] = "Palavras cruzadas com 26 palavras. Faltam %1. Digite a letra de uma palavra para preenchê-la.";
inline constexpr char kAnuncioResolvida[] = "Palavra resolvida: %1";
inline constexpr char kAnuncioFim[] = "Todas as palavras foram resolvidas.";
inline constexpr char kAnuncioResolvidas[] = "Palavras resolvidas. Faltam %1.";
inline constexpr char kAnuncioReiniciada[] = "Cruzada reiniciada. Faltam %1 palavras.";
// Takes three slots: the row, then the column, then the revealed letter.
inline constexpr char kAnuncioLetra[] = "Letra revelada na linha %1, coluna %2: %3";

// Window title for kAjudaComoJogar, repeating its heading.
inline constexpr char kTituloAjuda[] = "Como jogar - Palavras-Rovavevu";
// This is a raw literal, so quotes need no escaping and its first character is a newline. It
// carries two slots: %1 for the settings folder and %2 for the records, recent-games and word
// files. A new %-digit sequence added to the prose would be read as another slot. The keys,
// penalties and ranking bands are prose only, so a change to the game's rules must be repeated
// here.
inline constexpr char kAjudaComoJogar[] = R"(
<h2>Como jogar Palavras-Rovavevu</h2>
<p>Cada jogo novo (<b>F2</b>) é uma cruzada com 26 palavras, identificadas pelas letras
<b>a</b> a <b>z</b>. As dicas ficam no caderno à direita do tabuleiro.</p>
<p align="center"><img src="exemplo"></p>
<h3>Preenchendo uma palavra</h3>
<ul>
<li>Escolha a palavra: clique na letra que a identifica no tabuleiro, clique na linha da dica
ou digite a letra identificadora no teclado.</li>
<li>Digite a palavra sem acentos: <b>AÇÃO</b> se escreve <b>ACAO</b>. As letras já conhecidas
são puladas.</li>
<li>Quando a última casa é preenchida, a palavra é conferida. Se estiver certa, aparece com os
acentos e a dica é riscada; se estiver errada, é apagada e você tenta de novo.</li>
</ul>
<h3>Teclas</h3>
<table cellspacing="4">
<tr><td><b>a</b> … <b>z</b></td><td>escolhe a palavra ou digita a letra</td></tr>
<tr><td><b>Backspace</b></td><td>recomeça a palavra que está sendo digitada</td></tr>
<tr><td><b>Esc</b></td><td>abandona a palavra</td></tr>
<tr><td><b>Setas</b></td><td>percorrem o tabuleiro casa por casa, para quem joga com leitor de tela (nada muda na tela)</td></tr>
<tr><td><b>Tab</b></td><td>passa do tabuleiro às opções de dificuldade</td></tr>
<tr><td><b>+</b></td><td>vira a página das dicas (ou clique no canto do caderno)</td></tr>
<tr><td><b>F2</b></td><td>novo jogo</td></tr>
<tr><td><b>Ctrl+S</b> / <b>Ctrl+P</b></td><td>salvar / imprimir</td></tr>
<tr><td><b>Ctrl+Shift+P</b></td><td>imprimir escolhendo a impressora e o papel, com prévia</td></tr>
<tr><td><b>F9</b></td><td>Socorro: revela uma letra</td></tr>
<tr><td><b>F8</b></td><td>exibe a solução</td></tr>
<tr><td><b>Ctrl++</b>, <b>Ctrl+-</b>, <b>Ctrl+0</b></td><td>aumenta, diminui ou restaura o tamanho da janela</td></tr>
<tr><td><b>F1</b></td><td>esta ajuda</td></tr>
</table>
<h3>Com leitor de tela</h3>
<p>O tabuleiro é lido como uma tabela: cada casa diz a sua linha, a sua coluna e o que mostra
(uma letra, <i>letra desconhecida</i>, <i>vazio</i> ou a palavra que começa ali). Ao escolher uma
palavra, o leitor diz a letra dela, a direção, o número de letras, as letras já conhecidas e a
dica; a cada letra digitada, o que já está preenchido. Palavras resolvidas, letras reveladas
pelo Socorro e cada jogo novo também são anunciados.</p>
<h3>Dificuldade e penalidades</h3>
<p>As dicas podem ser fáceis, médias ou difíceis. Durante um jogo só é possível passar para
dicas mais fáceis. O relógio corre desde o início do jogo e a ajuda custa tempo:</p>
<ul>
<li><b>Socorro</b> (uma letra): 1, 2 ou 3 minutos (fácil, médio, difícil), a cada vez.</li>
<li><b>Exibir solução</b>: 10, 20 ou 30 minutos, na primeira vez em cada jogo.</li>
</ul>
<h3>Classificação</h3>
<table cellspacing="4">
<tr><td>até 10 minutos</td><td>Meus parabéns !</td></tr>
<tr><td>11 a 25 minutos</td><td>Muito bom !</td></tr>
<tr><td>26 a 40 minutos</td><td>Bom !</td></tr>
<tr><td>41 a 60 minutos</td><td>Regular !</td></tr>
<tr><td>mais de 60 minutos</td><td>Antes tarde do que nunca !</td></tr>
</table>
<p>Quem terminar em menos tempo que o recorde da dificuldade escolhida deixa o seu nome na
tabela de recordes.</p>
<h3>Onde ficam os arquivos</h3>
<p>Os jogos salvos (<b>*.qzc</b>) ficam onde você os salvar. A configuração
(<b>Rovavevu.CFG</b> e o tamanho, <b>Tamanho.CFG</b>) fica em:<br><b>%1</b></p>
<p>Os recordes (<b>Recordes.Dat</b>), os últimos jogos abertos (<b>Recentes.Dat</b>) e o banco de
palavras (<b>Palavras.Dat</b>) ficam em:<br><b>%2</b></p>
)";

}  // namespace rovavevu::textos
