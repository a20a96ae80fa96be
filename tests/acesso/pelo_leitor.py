#!/usr/bin/python3
"""A blind player: reads the games only through the accessibility tree (AT-SPI), as a screen
reader does, and plays them with the keyboard.

  pelo_leitor.py TRAMALEX ROVAVEVU PALAVRAS_DAT

Tramalex: reads the word list and the grid from the tree, finds every word, moves the cursor
to it with the arrows (following the focus the game reports), marks it with Space and checks
that "Palavra encontrada" was said and the list item says "encontrada".
Rovavevu: chooses a word by its letter, reads the pattern and the clue the focus says, knows
the answer as a player would (the clue in the word database), types it and checks that the
word is solved. Both also count the events sent per key and while the cursor blinks.
"""
import os
import re
import struct
import subprocess
import sys
import time
import unicodedata

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TEMPO = 20.0  # seconds any one condition may take


class Falha(Exception):
    pass


# ---------------------------------------------------------------- events and waiting

class Ouvinte:
    """Every event of the program under test: what took the focus, and how many arrived."""

    def __init__(self):
        self.focos = []  # names of what took the focus, in order
        self.eventos = 0
        self._l = Atspi.EventListener.new(self._receber)
        for tipo in ("object:", "focus:", "window:"):
            self._l.register(tipo)

    def _receber(self, ev):
        # One program runs at a time: every event is its own.
        self.eventos += 1
        if ev.type == "object:state-changed:focused" and ev.detail1 == 1:
            try:
                self.focos.append(ev.source.get_name())
            except GLib.Error:
                self.focos.append("")


def bombear(segundos=0.0):
    ctx = GLib.MainContext.default()
    fim = time.monotonic() + segundos
    while True:
        while ctx.iteration(False):
            pass
        if time.monotonic() >= fim:
            return
        time.sleep(0.003)


def esperar(condicao, o_que, tempo=TEMPO):
    fim = time.monotonic() + tempo
    while time.monotonic() < fim:
        bombear()
        r = condicao()
        if r:
            return r
        time.sleep(0.005)
    raise Falha("esperou demais: " + o_que)


def teclas(*nomes):
    subprocess.run(["xdotool", "key", "--delay", "4", *nomes], check=True)


def focar_janela(titulo):
    """No window manager here: the window that should have the keyboard is given it."""
    saida = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", titulo],
                           check=True, capture_output=True, text=True, timeout=TEMPO).stdout.split()
    subprocess.run(["xdotool", "windowfocus", "--sync", saida[-1]], check=True, timeout=TEMPO)


# ---------------------------------------------------------------- the tree

def filhos(o):
    for i in range(o.get_child_count()):
        c = o.get_child_at_index(i)
        if c is not None:
            yield c


def procurar(o, pred, profundidade=12):
    if pred(o):
        return o
    if profundidade == 0:
        return None
    for c in filhos(o):
        r = procurar(c, pred, profundidade - 1)
        if r is not None:
            return r
    return None


def aplicacao(nome):
    desk = Atspi.get_desktop(0)
    for app in filhos(desk):
        # The application's name is the command's ("tramalex"), as its window class.
        if (app.get_name() or "").lower() == nome.lower():
            return app
    return None


def por_papel(raiz, papel, nome):
    return procurar(raiz, lambda o: o.get_role() == papel and o.get_name() == nome)


def iniciar(binario, nome):
    env = dict(os.environ)
    proc = subprocess.Popen([binario], cwd=os.path.dirname(binario), env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    app = esperar(lambda: aplicacao(nome), nome + " no barramento de acessibilidade")
    return proc, app


CELULA = re.compile(r"^linha (\w+), coluna (\d+): (.*)$")


def celula_focada(ouvinte):
    return CELULA.match(ouvinte.focos[-1]) if ouvinte.focos else None


# ---------------------------------------------------------------- Tramalex

def ler_grade(t):
    linhas, colunas = Atspi.Table.get_n_rows(t), Atspi.Table.get_n_columns(t)
    grade, nomes_linhas = [], []
    for l in range(linhas):
        linha = []
        for c in range(colunas):
            m = CELULA.match(Atspi.Table.get_accessible_at(t, l, c).get_name())
            if not m or m.group(2) != str(c + 1):
                raise Falha("célula ilegível em %d, %d" % (l, c))
            linha.append(m.group(3))
        nomes_linhas.append(m.group(1))
        grade.append(linha)
    return grade, nomes_linhas


DIRECOES = [(dx, dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy]


def achar(grade, palavra):
    """Every (start, end) of the word in the grid, as (row, column) pairs."""
    linhas, colunas = len(grade), len(grade[0])
    r = []
    for l in range(linhas):
        for c in range(colunas):
            for dx, dy in DIRECOES:
                fl, fc = l + dy * (len(palavra) - 1), c + dx * (len(palavra) - 1)
                if not (0 <= fl < linhas and 0 <= fc < colunas):
                    continue
                if all(grade[l + dy * i][c + dx * i] == palavra[i] for i in range(len(palavra))):
                    r.append(((l, c), (fl, fc)))
    return r


class Cursor:
    """The keyboard's cursor, known only from the cell that has the focus."""

    def __init__(self, ouvinte, nomes_linhas):
        self.o = ouvinte
        self.nomes = nomes_linhas
        self.maximo_por_tecla = 0
        self.pos = None

    def onde(self):
        """Where the focus last was on a cell (an announcement may have it now)."""
        m = celula_focada(self.o)
        if m:
            self.pos = self.nomes.index(m.group(1)), int(m.group(2)) - 1
        return self.pos

    def ir(self, destino):
        atual = esperar(self.onde, "o cursor")
        dl, dc = destino[0] - atual[0], destino[1] - atual[1]
        seq = (["Down"] * dl if dl > 0 else ["Up"] * -dl) + (["Right"] * dc if dc > 0 else ["Left"] * -dc)
        if not seq:
            return
        antes = self.o.eventos
        self.pos = None
        teclas(*seq)
        alvo = "linha %s, coluna %d:" % (self.nomes[destino[0]], destino[1] + 1)
        esperar(lambda: self.o.focos and self.o.focos[-1].startswith(alvo), "o foco em " + alvo)
        self.onde()
        bombear(0.01)
        self.maximo_por_tecla = max(self.maximo_por_tecla, (self.o.eventos - antes) / len(seq))


def jogar_tramalex(binario, ouvinte):
    config = os.path.join(os.environ["XDG_CONFIG_HOME"], "tramalex")
    os.makedirs(config, exist_ok=True)
    # The default display settings with the sound off (no sound server here).
    with open(os.path.join(config, "TipoTela.CFG"), "wb") as f:
        f.write(struct.pack("<BhhIIIIhhIIIIIBh", 1, -1, 0, 0x0000FFFF, 0x00C8FFFF, 0, 0x000000FF, 0, 0,
                            0x00606060, 0x00000080, 0x00804000, 0x00C0C0C0, 0, 1, 0))
    proc, app = iniciar(binario, "Tramalex")
    try:
        tabela = esperar(lambda: por_papel(app, Atspi.Role.TABLE, "Tabuleiro"), "o tabuleiro")
        focar_janela("Caça-Palavras 2.0")
        esperar(lambda: tabela.get_state_set().contains(Atspi.StateType.FOCUSED), "o foco no tabuleiro")
        t0 = time.monotonic()
        teclas("F2")
        focar_janela("Criar Caça-Palavras")
        teclas("alt+d", "alt+i")  # "Difícil": words in all 8 directions
        focar_janela("Quiro Zembalotte - Caça-Palavras 2.0")
        lista = por_papel(app, Atspi.Role.LIST, "Lista de palavras")
        esperar(lambda: Atspi.Table.get_n_rows(tabela) > 0 and lista.get_child_count() == 31, "o jogo novo")
        esperar(lambda: any(f.startswith("Caça-palavras de ") for f in ouvinte.focos), "o anúncio do jogo novo")

        grade, nomes_linhas = ler_grade(tabela)
        itens = [c for c in filhos(lista) if c.get_role() == Atspi.Role.LIST_ITEM]
        palavras = [i.get_name() for i in itens]
        if len(palavras) != 30:
            raise Falha("a lista tem %d palavras" % len(palavras))
        teclas("Right")  # the first arrow tells where the cursor is
        cursor = Cursor(ouvinte, nomes_linhas)
        esperar(cursor.onde, "a primeira célula")

        pendentes = list(range(30))
        tentadas = set()
        while pendentes:
            # The nearest word next, so the cursor travels little.
            aqui = cursor.onde()
            candidatos = []
            for k in pendentes:
                for ini, fim in achar(grade, palavras[k]):
                    if (k, ini) in tentadas:
                        continue
                    candidatos.append((abs(ini[0] - aqui[0]) + abs(ini[1] - aqui[1]), k, ini, fim))
            if not candidatos:
                raise Falha("palavra fora da grade: " + ", ".join(palavras[k] for k in pendentes))
            candidatos.sort()
            _, k, ini, fim = candidatos[0]
            tentadas.add((k, ini))
            cursor.ir(ini)
            teclas("space")
            esperar(lambda: ouvinte.focos[-1].startswith("Marcação começa na linha %s, coluna %d."
                                                         % (nomes_linhas[ini[0]], ini[1] + 1)), "o começo da marcação")
            cursor.ir(fim)
            n = len(ouvinte.focos)
            teclas("space")

            def resultado():
                # The dialog of the last word may take the focus right after.
                for f in ouvinte.focos[n:]:
                    if f.startswith("Palavra encontrada: ") or f.startswith("Nenhuma palavra"):
                        return f
                return None

            dito = esperar(resultado, "o resultado da marcação")
            if dito.startswith("Palavra encontrada: " + palavras[k]):
                pendentes.remove(k)
                if itens[k].get_description() != "encontrada":
                    raise Falha("a lista não diz que %s foi encontrada" % palavras[k])
            elif not dito.startswith("Nenhuma palavra"):
                raise Falha("depois da marcação: " + dito)
            # Else the word also stands elsewhere by chance: the next try takes another place.
        duracao = time.monotonic() - t0
        if not dito.endswith("Todas as palavras foram encontradas."):
            raise Falha("o fim do jogo não foi dito: " + dito)
        # The best time: the name asked for, as a new record always is with the default table.
        focar_janela("Meus parabéns")
        subprocess.run(["xdotool", "type", "--delay", "5", "Leitor"], check=True)
        teclas("Return")
        if any(i.get_description() != "encontrada" for i in itens):
            raise Falha("nem todas as palavras da lista estão encontradas")
        print("Tramalex: 30 palavras encontradas em %.1f s, no máximo %.1f eventos por seta"
              % (duracao, cursor.maximo_por_tecla))
        if cursor.maximo_por_tecla > 6:
            raise Falha("eventos demais por tecla: %.1f" % cursor.maximo_por_tecla)
    finally:
        proc.terminate()
        proc.wait(timeout=TEMPO)


# ---------------------------------------------------------------- Rovavevu

def sem_acento(s):
    return "".join(c for c in unicodedata.normalize("NFD", s) if not unicodedata.combining(c))


def banco(caminho):
    """Clue (at the medium level) → words, from the word database a player knows."""
    dados = open(caminho, "rb").read()
    r = {}
    for i in range(0, len(dados) - 127, 128):
        campos = [dados[i + 32 * k:i + 32 * (k + 1)].decode("cp1252").strip() for k in range(4)]
        r.setdefault(campos[2], []).append(campos[0].upper())
    return r


PALAVRA = re.compile(r"^Palavra (\w), (horizontal|vertical), (\d+) letras: (.*)$")


def jogar_rovavevu(binario, dat, ouvinte):
    dicas = banco(dat)
    proc, app = iniciar(binario, "Rovavevu")
    try:
        tabela = esperar(lambda: por_papel(app, Atspi.Role.TABLE, "Tabuleiro"), "o tabuleiro")
        titulo = "Zembalotte - Palavras-Rovavevu"
        focar_janela(titulo)
        t0 = time.monotonic()
        teclas("F2")
        esperar(lambda: Atspi.Table.get_n_rows(tabela) == 25, "a cruzada nova")
        focar_janela(titulo)
        esperar(lambda: any(f.startswith("Palavras cruzadas com 26") for f in ouvinte.focos), "o anúncio da cruzada")

        n = len(ouvinte.focos)
        teclas("a")
        esperar(lambda: len(ouvinte.focos) > n and PALAVRA.match(ouvinte.focos[-1]), "a palavra a")
        m = PALAVRA.match(ouvinte.focos[-1])
        elemento = esperar(lambda: procurar(tabela, lambda o: o.get_name() == m.group(0), 2), "o elemento da palavra")
        dica = elemento.get_description()
        tamanho, padrao = int(m.group(3)), m.group(4).split(" ")
        if len(padrao) != tamanho or not dica:
            raise Falha("a palavra se lê mal: %r, dica %r" % (m.group(0), dica))
        # The cursor blinks every 250 ms meanwhile: nothing should reach the bus.
        antes = ouvinte.eventos
        bombear(1.1)
        piscadas = ouvinte.eventos - antes
        if piscadas:
            raise Falha("%d eventos enquanto o cursor pisca" % piscadas)

        def cabe(p):
            q = sem_acento(p)
            return len(q) == tamanho and all(x == "_" or sem_acento(x) == y for x, y in zip(padrao, q))

        certas = [p for p in dicas.get(dica, []) if cabe(p)]
        if not certas:
            raise Falha("nenhuma palavra do banco para %r (%s)" % (dica, " ".join(padrao)))
        # Two words of the database may share clue and length: a wrong one is told by a
        # message, and the next one is tried.
        for palavra in certas:
            faltam = [sem_acento(palavra)[i].lower() for i in range(tamanho) if padrao[i] == "_"]
            bombear(0.3)  # what the last keys sent has arrived
            n = len(ouvinte.focos)
            antes = ouvinte.eventos
            teclas(*faltam)

            def desfecho():
                if any(f.startswith("Palavra resolvida: " + palavra) for f in ouvinte.focos[n:]):
                    return "certa"
                aviso = procurar(app, lambda o: o.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG), 1)
                return "errada" if aviso is not None else None

            if esperar(desfecho, "a palavra conferida") == "certa":
                break
            focar_janela("^Palavras-Rovavevu 4.0$")
            teclas("Return")
            focar_janela(titulo)
            teclas("a")
        else:
            raise Falha("nenhuma palavra com a dica %r serviu" % dica)
        por_tecla = (ouvinte.eventos - antes) / max(1, len(faltam))
        item = procurar(app, lambda o: o.get_role() == Atspi.Role.LIST_ITEM and o.get_name().startswith("a. "))
        if not item or not item.get_name().endswith("(resolvida)"):
            raise Falha("a dica da palavra a não diz resolvida")
        print("Rovavevu: palavra a (%s) preenchida pela dica %r em %.1f s, %.1f eventos por letra, "
              "nenhum enquanto o cursor pisca" % (palavra, dica, time.monotonic() - t0, por_tecla))
        if por_tecla > 8:
            raise Falha("eventos demais por tecla: %.1f" % por_tecla)
    finally:
        proc.terminate()
        proc.wait(timeout=TEMPO)


def main():
    tramalex, rovavevu, dat = sys.argv[1:4]
    Atspi.init()
    ouvinte = Ouvinte()
    try:
        jogar_tramalex(tramalex, ouvinte)
        ouvinte.focos.clear()
        jogar_rovavevu(rovavevu, dat, ouvinte)
    except (Falha, subprocess.SubprocessError) as e:
        print("FALHA:", e)
        print("--- o que foi dito por último:")
        for f in ouvinte.focos[-12:]:
            print("   ", f)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
