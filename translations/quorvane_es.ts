<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Quorvane</name>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>¡Esta jugada da jaque mate al rey blanco!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>¡Esta jugada da jaque al rey blanco!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>¡Esta jugada da jaque mate al rey negro!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>¡Esta jugada da jaque al rey negro!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Jaque</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Jugada no válida</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>¡El rey nunca puede meterse en jaque!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Jugada especial</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>¡Con esta jugada empieza el enroque!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>¡Esta jugada dejaría al rey blanco en jaque!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>¡Esta jugada dejaría al rey negro en jaque!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Coronación</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>¡Un peón blanco que llega a la fila 8 se corona!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>¡Un peón negro que llega a la fila 1 se corona!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Así es el enroque corto de las blancas y el enroque largo de las negras...</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Así es el enroque largo de las blancas y el enroque corto de las negras...</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Esta jugada empieza el enroque corto</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Esta jugada empieza el enroque largo</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Esta jugada termina el enroque corto</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Esta jugada termina el enroque largo</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>¡En el enroque, primero mueves el rey!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Enroque</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Para el enroque corto tienes que mover la otra torre</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Para el enroque largo tienes que mover la otra torre</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>¡El rey ya se ha movido!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>Primeros pasos con «Quorvane».</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Ayuda de ajedrez.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Ayuda de «Quorvane».</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Una introducción práctica al ajedrez para quien empieza desde cero:<byte value="xd"/>
Aprende a colocar las piezas en el tablero y a moverlas.<byte value="xd"/>
<byte value="xd"/>
Versión 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Acerca de «Quorvane»</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>El rey solo se mueve una casilla cada vez, en cualquier dirección: hacia delante, hacia atrás, hacia los lados y en diagonal.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>El rey solo se mueve una casilla cada vez, en cualquier dirección: hacia delante, hacia atrás, hacia los lados y en diagonal. No puedes saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>El rey solo se mueve una casilla cada vez, en cualquier dirección: hacia delante, hacia atrás, hacia los lados y en diagonal. No puedes saltar por encima de otras piezas. El rey nunca puede meterse en jaque.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>La dama se mueve tantas casillas como quiera en línea recta: hacia delante, hacia atrás, hacia los lados o en diagonal. Se mueve como una torre y un alfil juntos.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>La dama se mueve tantas casillas como quiera en línea recta: hacia delante, hacia atrás, hacia los lados o en diagonal. Se mueve como una torre y un alfil juntos. No puedes saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Las torres se mueven tantas casillas como quieran, pero solo hacia delante, hacia atrás y hacia los lados.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Las torres se mueven tantas casillas como quieran, pero solo hacia delante, hacia atrás y hacia los lados. No puedes saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Los caballos se mueven dos casillas en una dirección y luego una más hacia un lado, en forma de «L». Pueden saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Los alfiles se mueven tantas casillas como quieran, pero solo en diagonal. Por eso cada alfil se queda siempre en el color (claro u oscuro) de la casilla donde empieza.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Los alfiles se mueven tantas casillas como quieran, pero solo en diagonal. Por eso cada alfil se queda siempre en el color (claro u oscuro) de la casilla donde empieza. No puedes saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Los peones solo avanzan una casilla cada vez, menos en su primera jugada, en la que pueden avanzar dos casillas.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Los peones solo avanzan una casilla cada vez, menos en su primera jugada, en la que pueden avanzar dos casillas. No puedes saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Los peones solo avanzan una casilla cada vez, menos en su primera jugada, en la que pueden avanzar dos casillas. No puedes saltar por encima de otras piezas. Los peones solo capturan una casilla en diagonal hacia delante.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>Los peones llenan la fila 2 y la fila 7; las demás piezas van en la fila 1 y la fila 8. Las torres van en las esquinas, a su lado los caballos y luego los alfiles. El rey va en la columna «e» y la dama en la columna «d». Recuerda: la dama siempre va en una casilla de su propio color (la dama blanca en una casilla clara, la dama negra en una oscura).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>En el enroque, el rey se mueve dos casillas hacia un lado. Luego la torre de la esquina de ese lado pasa al otro lado del rey, justo a su lado. Encontrarás más detalles en la «Ayuda de ajedrez».</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Regla general: no puedes capturar tus propias piezas.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Reglas generales: no puedes capturar tus propias piezas. Solo el caballo puede saltar por encima de otras piezas.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Reglas generales: no puedes capturar tus propias piezas. Solo el caballo puede saltar por encima de otras piezas. No puedes mover una pieza si así tu rey queda en jaque.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Reglas generales: no puedes capturar tus propias piezas. No puedes mover una pieza si así tu rey queda en jaque.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Colocar las piezas.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Coloca las piezas en el tablero.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Haz clic en una pieza. Cuando tenga un marco azul, haz clic en la casilla del tablero donde quieras ponerla. Si la casilla no es la correcta, se marca en rojo.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Pistas para colocar las piezas.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Mover las piezas.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Prueba a mover las piezas correctamente.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Haz clic en una pieza. Cuando tenga un marco azul, haz clic en la casilla donde quieras ponerla. Luego haz clic en la casilla adonde quieras moverla. Las jugadas válidas se marcan en verde, las no válidas en rojo. Haz clic en la pieza del tablero para quitarla.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Pistas para mover las piezas.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>El «enroque».</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Prueba el enroque corto o el enroque largo.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Haz clic en el rey. Cuando tenga un marco azul, haz clic en la casilla adonde quieras moverlo. Luego haz lo mismo con una torre. Las jugadas válidas se hacen de verdad, las no válidas se marcan en rojo. Para empezar otra vez, elige de nuevo «Enroque» en el menú «Ajedrez». </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Pistas para el enroque.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Jugadas de apertura.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Prueba las primeras jugadas de la partida. ¡Cada color tiene solo 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Haz clic en una pieza. Cuando tenga un marco azul, haz clic en la casilla adonde quieras moverla. Las jugadas válidas se marcan en verde, las no válidas en rojo. Para soltar la pieza, haz clic en ella otra vez. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Jugadas en una partida.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Prueba jugadas en la posición de una partida.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Haz clic en una pieza. Cuando tenga un marco azul, haz clic en la casilla adonde quieras moverla. Las jugadas válidas se marcan en verde, y las que capturan una pieza, en amarillo. Las no válidas, también las que dejarían a tu rey en jaque, en rojo. Para soltar la pieza, haz clic en ella otra vez.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>¡Un peón blanco nunca puede estar en la fila 1!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>¡Un peón negro nunca puede estar en la fila 8!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>¡Un peón blanco en la fila 8 se corona!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>¡Un peón negro en la fila 1 se corona!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Casilla no válida</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Ajedrez</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Colocar las piezas</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Mover las piezas</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>&amp;Enroque</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Apertura</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Posición de una partida</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>Elige tu &amp;color</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blancas</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Negras</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Ocultar mensajes de &amp;información</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Ocultar mensajes de &amp;error</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Primeros pasos</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>Ayuda de a&amp;jedrez</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Ayuda del p&amp;rograma</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Acerca &amp;de</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Piezas:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Peones</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>¡Al colocar las piezas, todas van en las filas 1 y 2 o en las filas 7 y 8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>¡Al colocar las piezas, las blancas van en las filas 1 y 2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>¡Al colocar las piezas, las negras van en las filas 7 y 8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Piezas colocadas</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>¡Muy bien! ¡Has puesto todas las piezas blancas en su sitio!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>¡Muy bien! ¡Has puesto todas las piezas negras en su sitio!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>No se puede abrir el archivo «%1».</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Un error inesperado ha detenido la última acción.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>es demasiado grande para un texto de ayuda (%1 bytes; como máximo %2 bytes)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Apertura I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Apertura II</translation>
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
        <translation> Medio juego I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Medio juego II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: posición de una partida</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Elige una posición de ejemplo:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Elegir</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>casilla vacía</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>no válida</translation>
    </message>
    <message>
        <source>target</source>
        <translation>casilla de destino</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>pieza elegida</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>captura</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>jugada válida</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>casilla de destino, no válida</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>casilla de destino, captura</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>no disponible</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>rey blanco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>rey negro</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dama</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dama blanca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dama negra</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre blanca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre negra</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>caballo</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>caballo blanco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>caballo negro</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfil</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfil blanco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfil negro</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>peón</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>peón blanco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>peón negro</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor en %1.</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>caja de piezas: %1</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: jugada válida</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: captura</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: jugada no válida</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Pieza elegida: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, pieza elegida</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, pieza soltada</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Pieza quitada de %2: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n casilla: %1</numerusform>
            <numerusform>%n casillas: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
