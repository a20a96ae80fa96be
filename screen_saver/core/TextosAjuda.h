/*
 * Holds the settings dialog's help as two constants: the window title and the page body. The body
 * is written in the HTML subset that Qt rich text renders: headings, paragraphs, a two-column
 * table and <tt>. Its wording repeats labels from Textos.h (Múltiplas cores, Múltiplas formas,
 * Limpar a tela ao iniciar). The 1 to 50 limit it states matches the usage text, so all of these
 * must change together.
 */
#pragma once
// The help page of the settings dialog (UTF-8 HTML), opened with F1; the picture "formas"
// is the strip of shapes the saver draws.
namespace brelmo::textos {

inline constexpr const char* kTituloAjuda = "Ajuda - Configurar Proteção de Tela";
// The raw string starts with a newline, which HTML ignores. The button names are written as
// &lt;&lt; and &gt;&gt; because a bare < would open a tag. cellspacing="4" keeps the names apart
// from their descriptions.
inline constexpr const char* kAjudaConfig = R"(
<h2>Configurar a proteção de tela</h2>
<p>A proteção de tela faz formas coloridas passearem pela tela. Quando o mouse se move ou uma
tecla é pressionada, ela termina.</p>
<p align="center"><img src="formas"></p>
<table cellspacing="4">
<tr><td><b>Cor</b></td><td>a cor das formas. Clique no botão colorido para escolher outra cor.
Com <b>Múltiplas cores</b> marcado, cada forma tem uma cor sorteada que muda de vez em
quando.</td></tr>
<tr><td><b>Velocidade</b></td><td>quanto mais à direita, mais rápido as formas andam.</td></tr>
<tr><td><b>Quantidade</b></td><td>quantas formas passeiam pela tela, de 1 a 50.</td></tr>
<tr><td><b>Forma</b></td><td>escolha a forma com <b>&lt;&lt;</b> e <b>&gt;&gt;</b>. Com
<b>Múltiplas formas</b> marcado, a forma é sorteada e muda de vez em quando.</td></tr>
<tr><td><b>Limpar a tela ao iniciar</b></td><td>as formas andam sobre uma tela preta em vez de
andar sobre o que estava na tela.</td></tr>
</table>
<p><b>Ok</b> grava as escolhas; <b>Cancelar</b> ou fechar a janela as descarta.
<b>Tab</b> e <b>Enter</b> passam de um controle ao seguinte.</p>
<p>Estas escolhas valem para <b>brelmo /s</b>. Sob o xscreensaver (X11) valem as do diálogo do
próprio xscreensaver, e a foto da área de trabalho só aparece se ele permitir imagens da área de
trabalho.</p>
<p><b>Wayland:</b> nada inicia o protetor sozinho numa sessão Wayland. Ali <b>brelmo /s</b> abre
direto no Wayland, sobre a tela preta, e termina com uma tecla, um clique ou um movimento do mouse;
para iniciá-lo quando o computador fica parado, use a ferramenta do seu ambiente, por exemplo no
sway: <tt>swayidle -w timeout 600 'brelmo /s'</tt>.</p>
)";

}  // namespace brelmo::textos
