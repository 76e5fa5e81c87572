<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>rei</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalo</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>bispo</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peão</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Este lance dá xeque-mate no rei branco!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Este lance dá xeque no rei branco!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Este lance dá xeque-mate no rei preto!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Este lance dá xeque no rei preto!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Xeque</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Lance inválido</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>O rei nunca pode se colocar em xeque!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Lance especial</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Este lance começa o roque!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>Depois deste lance, o rei branco ficaria em xeque!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>Depois deste lance, o rei preto ficaria em xeque!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promoção</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Um peão branco que chega à fileira 8 é promovido!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Um peão preto que chega à fileira 1 é promovido!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Veja o roque pequeno das brancas e o roque grande das pretas…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Veja o roque grande das brancas e o roque pequeno das pretas…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Este lance começa o roque pequeno</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Este lance começa o roque grande</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Este lance termina o roque pequeno</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Este lance termina o roque grande</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Para o roque pequeno, você precisa mover a outra torre</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Para o roque grande, você precisa mover a outra torre</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>O roque sempre começa pelo rei!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Roque</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>O rei já se moveu!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>Início rápido do “Quorvane”.</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Ajuda sobre o xadrez.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Ajuda do “Quorvane”.</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Uma introdução interativa ao xadrez para quem está começando do zero:<byte value="xd"/>
Aprenda a montar o tabuleiro e a mover as peças.<byte value="xd"/>
<byte value="xd"/>
Versão 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Sobre o “Quorvane”</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>O rei anda só uma casa em qualquer direção: para frente, para trás, para os lados e na diagonal.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>O rei anda só uma casa em qualquer direção: para frente, para trás, para os lados e na diagonal. Você não pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>O rei anda só uma casa em qualquer direção: para frente, para trás, para os lados e na diagonal. Você não pode pular por cima de outras peças. O rei nunca pode se colocar em xeque.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>A dama anda quantas casas quiser em linha reta, em qualquer direção: para frente, para trás, para os lados ou na diagonal. Ela anda como a torre e o bispo juntos.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>A dama anda quantas casas quiser em linha reta, em qualquer direção: para frente, para trás, para os lados ou na diagonal. Ela anda como a torre e o bispo juntos. Você não pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>As torres andam quantas casas quiserem, mas só para frente, para trás e para os lados.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>As torres andam quantas casas quiserem, mas só para frente, para trás e para os lados. Você não pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Os cavalos andam duas casas em uma direção e depois mais uma casa para o lado, formando um “L”. Eles podem pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Os bispos andam quantas casas quiserem, mas só na diagonal. Por isso, cada bispo começa em uma cor (clara ou escura) e fica sempre nessa cor.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Os bispos andam quantas casas quiserem, mas só na diagonal. Por isso, cada bispo começa em uma cor (clara ou escura) e fica sempre nessa cor. Você não pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Os peões só andam para frente, uma casa de cada vez. No seu primeiro lance, um peão pode andar duas casas.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Os peões só andam para frente, uma casa de cada vez. No seu primeiro lance, um peão pode andar duas casas. Você não pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Os peões só andam para frente, uma casa de cada vez. No seu primeiro lance, um peão pode andar duas casas. Você não pode pular por cima de outras peças. Os peões só capturam na diagonal, uma casa à frente.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>Os peões ocupam as fileiras 2 e 7; as outras peças ficam nas fileiras 1 e 8. As torres vão nos cantos, os cavalos ao lado delas e depois os bispos. O rei fica na coluna “e”, a dama na coluna “d”. Lembre-se: a dama fica sempre na casa da sua cor (dama branca na casa branca, dama preta na casa preta).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>No roque, o rei anda duas casas para um lado. Depois, a torre do canto desse lado pula por cima do rei e fica logo ao lado dele, do outro lado. Veja mais detalhes na “Ajuda de xadrez”.</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Regra geral: você não pode capturar suas próprias peças.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Regras gerais: você não pode capturar suas próprias peças. Só o cavalo pode pular por cima de outras peças.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regras gerais: você não pode capturar suas próprias peças. Só o cavalo pode pular por cima de outras peças. Você não pode fazer um lance que deixe o seu rei em xeque.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regras gerais: você não pode capturar suas próprias peças. Você não pode fazer um lance que deixe o seu rei em xeque.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Montar o tabuleiro.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Coloque as peças no tabuleiro.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Clique em uma peça. Quando ela ficar com moldura azul, clique na casa do tabuleiro onde quer colocá-la. Se a casa estiver errada, ela fica com moldura vermelha.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Dicas de montagem.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Movimento das peças.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Tente mover as peças do jeito certo.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Clique em uma peça. Quando ela ficar com moldura azul, clique na casa do tabuleiro onde quer colocá-la. Depois, clique na casa para onde quer levá-la. Lances válidos ficam em verde, inválidos em vermelho. Clique na peça do tabuleiro para tirá-la.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Dicas de movimento.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>Como se faz o “roque”.</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Experimente o roque pequeno ou o roque grande.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Clique no rei. Quando ele ficar com moldura azul, clique na casa para onde quer levá-lo. Depois faça o mesmo com uma das torres. Lances válidos são feitos no tabuleiro, inválidos ficam em vermelho. Para recomeçar, escolha de novo “Roque” no menu “Xadrez”. </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Dicas para o roque.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Lances de abertura.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Experimente os primeiros lances de uma partida. Cada cor só tem 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Clique em uma peça. Quando ela ficar com moldura azul, clique na casa para onde quer levá-la. Lances válidos ficam em verde, inválidos em vermelho. Para desfazer a escolha, clique de novo na peça. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Lances na posição de jogo.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Experimente lances em uma posição tirada de uma partida.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Clique em uma peça. Quando ela ficar com moldura azul, clique na casa para onde quer levá-la. Lances válidos ficam em verde, capturas válidas em amarelo. Lances inválidos, inclusive os que deixariam o rei em xeque, ficam em vermelho. Para desfazer a escolha, clique de novo na peça.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Um peão branco nunca pode ficar na fileira 1!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Um peão preto nunca pode ficar na fileira 8!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Um peão branco na fileira 8 é promovido!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Um peão preto na fileira 1 é promovido!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Casa inválida</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: lance válido</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: captura</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: lance inválido</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>peça escolhida: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, peça escolhida</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, escolha desfeita</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 em %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 saiu de %2</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n alvo: %1</numerusform>
            <numerusform>%n alvos: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor em %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>sem peça</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválido</translation>
    </message>
    <message>
        <source>target</source>
        <translation>alvo</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>peça escolhida</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>captura</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>lance válido</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>alvo, lance inválido</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>alvo, captura</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>indisponível</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>paleta: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rei branco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rei preto</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama branca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama preta</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre branca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre preta</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalo branco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalo preto</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>bispo branco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>bispo preto</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peão branco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peão preto</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Xadrez</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Montar o tabuleiro</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>Movimento das &amp;peças</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>&amp;Roque</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Abertura</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>Posição de &amp;jogo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>Escolha sua &amp;cor</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Brancas</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Pretas</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Desativar mensagens &amp;informativas</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Desativar mensagens de &amp;erro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>Início &amp;rápido</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>Ajuda de &amp;xadrez</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Ajuda do &amp;programa</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Peças:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Peões</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Dicas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>Na montagem, todas as peças vão nas fileiras 1 e 2 ou nas fileiras 7 e 8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>Na montagem, as peças brancas vão nas fileiras 1 e 2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>Na montagem, as peças pretas vão nas fileiras 7 e 8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Tabuleiro montado</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Parabéns! Você colocou as peças brancas no lugar certo!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Parabéns! Você colocou as peças pretas no lugar certo!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Não foi possível abrir o arquivo “%1”.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Não foi possível abrir o arquivo “%1”: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Um erro inesperado interrompeu a última ação.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>ele é grande demais para um texto de ajuda (%1 bytes; no máximo %2 bytes)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Abertura I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Abertura II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> Final I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> Final II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> Meio-jogo I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Meio-jogo II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: posição de jogo</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Escolha uma posição de exemplo:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Escolher</translation>
    </message>
</context>
</TS>
