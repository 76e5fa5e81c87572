<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Quorvane</name>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Dieser Zug setzt den weißen König schachmatt!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Dieser Zug bietet dem weißen König Schach!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Dieser Zug setzt den schwarzen König schachmatt!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Dieser Zug bietet dem schwarzen König Schach!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Schach</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Zug nicht erlaubt</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>Der König darf nie selbst ins Schach ziehen!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Besonderer Zug</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Mit diesem Zug beginnt die Rochade!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>Nach diesem Zug stünde der weiße König im Schach!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>Nach diesem Zug stünde der schwarze König im Schach!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Umwandlung</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Ein weißer Bauer, der Reihe 8 erreicht, wird umgewandelt!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Ein schwarzer Bauer, der Reihe 1 erreicht, wird umgewandelt!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>So sehen die kurze Rochade von Weiß und die lange Rochade von Schwarz aus …</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>So sehen die lange Rochade von Weiß und die kurze Rochade von Schwarz aus …</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Mit diesem Zug beginnt die kurze Rochade</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Mit diesem Zug beginnt die lange Rochade</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Mit diesem Zug ist die kurze Rochade fertig</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Mit diesem Zug ist die lange Rochade fertig</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>Bei der Rochade ziehst du zuerst den König!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Rochade</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Für die kurze Rochade musst du den anderen Turm ziehen</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Für die lange Rochade musst du den anderen Turm ziehen</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>Der König hat schon gezogen!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>Schnellstart mit „Quorvane“.</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Hilfe zum Schachspiel.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Hilfe zu „Quorvane“.</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Schach zum Ausprobieren für alle, die ganz neu anfangen:<byte value="xd"/>
Lerne, wie man das Schachbrett aufstellt und wie die Figuren ziehen.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Über „Quorvane“</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>Der König zieht immer nur ein Feld weit, in jede Richtung: nach vorn, nach hinten, zur Seite und schräg.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>Der König zieht immer nur ein Feld weit, in jede Richtung: nach vorn, nach hinten, zur Seite und schräg. Du darfst nicht über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>Der König zieht immer nur ein Feld weit, in jede Richtung: nach vorn, nach hinten, zur Seite und schräg. Du darfst nicht über andere Figuren springen. Der König darf nie selbst ins Schach ziehen.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>Die Dame zieht, so weit sie will, in eine Richtung, ohne abzubiegen: nach vorn, nach hinten, zur Seite oder schräg. Sie kann also alles, was Turm und Läufer können.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>Die Dame zieht, so weit sie will, in eine Richtung, ohne abzubiegen: nach vorn, nach hinten, zur Seite oder schräg. Sie kann also alles, was Turm und Läufer können. Du darfst nicht über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Die Türme ziehen, so weit sie wollen, aber nur nach vorn, nach hinten und zur Seite.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Die Türme ziehen, so weit sie wollen, aber nur nach vorn, nach hinten und zur Seite. Du darfst nicht über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Die Springer ziehen zwei Felder in eine Richtung und dann noch ein Feld zur Seite, wie ein „L“. Sie dürfen über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Die Läufer ziehen, so weit sie wollen, aber nur schräg. Darum bleibt jeder Läufer immer auf der Farbe (hell oder dunkel), auf der er anfängt.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Die Läufer ziehen, so weit sie wollen, aber nur schräg. Darum bleibt jeder Läufer immer auf der Farbe (hell oder dunkel), auf der er anfängt. Du darfst nicht über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Die Bauern ziehen immer nur ein Feld nach vorn. Nur bei ihrem allerersten Zug dürfen sie auch zwei Felder nach vorn ziehen.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Die Bauern ziehen immer nur ein Feld nach vorn. Nur bei ihrem allerersten Zug dürfen sie auch zwei Felder nach vorn ziehen. Du darfst nicht über andere Figuren springen.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Die Bauern ziehen immer nur ein Feld nach vorn. Nur bei ihrem allerersten Zug dürfen sie auch zwei Felder nach vorn ziehen. Du darfst nicht über andere Figuren springen. Bauern schlagen nur ein Feld schräg nach vorn.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>Auf die 2. und 7. Reihe kommen die Bauern, die anderen Figuren auf die 1. und 8. Reihe. Die Türme stehen in den Ecken, daneben die Springer, dann die Läufer. Der König kommt auf die „e“-Linie, die Dame auf die „d“-Linie. Merke: Die Dame steht immer auf ihrer eigenen Farbe (weiße Dame auf Weiß, schwarze Dame auf Schwarz).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>Bei der Rochade zieht der König zwei Felder zur Seite. Dann kommt der Turm aus dieser Ecke auf die andere Seite des Königs, direkt neben ihn. Mehr dazu steht in der Schach-Hilfe.</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Regel: Du darfst deine eigenen Figuren nicht schlagen.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Regeln: Du darfst deine eigenen Figuren nicht schlagen. Nur der Springer darf über andere Figuren springen.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regeln: Du darfst deine eigenen Figuren nicht schlagen. Nur der Springer darf über andere Figuren springen. Du darfst keine Figur so ziehen, dass dein König danach im Schach steht.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regeln: Du darfst deine eigenen Figuren nicht schlagen. Du darfst keine Figur so ziehen, dass dein König danach im Schach steht.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Das Brett aufstellen.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Stelle die Figuren richtig auf das Schachbrett.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Klicke auf eine Figur. Wenn sie blau umrahmt ist, klicke auf das Feld, auf das sie kommen soll. Ist das Feld falsch, wird es rot umrahmt.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Tipps zum Aufstellen.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>So ziehen die Figuren.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Probiere aus, wie die Figuren ziehen dürfen.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Klicke auf eine Figur. Wenn sie blau umrahmt ist, klicke auf ein Feld, um sie dorthin zu stellen. Klicke dann auf das Feld, auf das sie ziehen soll. Erlaubte Züge werden grün umrahmt, verbotene rot. Klicke die Figur auf dem Brett an, um sie wegzunehmen.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Tipps zu den Zügen.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>Die „Rochade“.</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Probiere die kurze oder die lange Rochade aus.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Klicke auf den König. Wenn er blau umrahmt ist, klicke auf das Feld, auf das er ziehen soll. Mach dann dasselbe mit einem Turm. Erlaubte Züge werden ausgeführt, verbotene rot umrahmt. Zum Neustart wähle wieder „Rochade“ im Menü „Schach“. </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Tipps zur Rochade.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Züge in der Eröffnung.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Probiere die ersten Züge einer Partie aus. Jede Farbe hat nur 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Klicke auf eine Figur. Wenn sie blau umrahmt ist, klicke auf das Feld, auf das sie ziehen soll. Erlaubte Züge werden grün umrahmt, verbotene rot. Klicke die Figur noch einmal an, um sie abzuwählen. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Züge in einer Partiestellung.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Probiere Züge in einer echten Partiestellung aus.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Klicke auf eine Figur. Wenn sie blau umrahmt ist, klicke auf das Feld, auf das sie ziehen soll. Erlaubte Züge werden grün umrahmt, Züge, die schlagen, gelb. Verbotene Züge, auch solche, die deinen König ins Schach bringen, werden rot umrahmt. Klicke die Figur noch einmal an, um sie abzuwählen.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Ein weißer Bauer kann nie auf Reihe 1 stehen!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Ein schwarzer Bauer kann nie auf Reihe 8 stehen!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Ein weißer Bauer auf Reihe 8 wird umgewandelt!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Ein schwarzer Bauer auf Reihe 1 wird umgewandelt!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Falsches Feld</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Schach</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>Brett &amp;aufstellen</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Figuren ziehen</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>&amp;Rochade</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Eröffnung</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Partiestellung</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>&amp;Deine Farbe wählen</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>&amp;Infomeldungen ausschalten</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>&amp;Fehlermeldungen ausschalten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>S&amp;chach-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>&amp;Programmhilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quorvane</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Figuren:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Bauern</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>Beim Aufstellen gehören alle Figuren auf die Reihen 1 und 2 oder 7 und 8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>Beim Aufstellen gehören alle weißen Figuren auf die Reihen 1 und 2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>Beim Aufstellen gehören alle schwarzen Figuren auf die Reihen 7 und 8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Fertig aufgestellt</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Super! Du hast die weißen Figuren richtig aufgestellt!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Super! Du hast die schwarzen Figuren richtig aufgestellt!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Die Datei „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Ein unerwarteter Fehler hat die letzte Aktion abgebrochen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>sie ist zu groß für einen Hilfetext (%1 Bytes; höchstens %2 Bytes)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Eröffnung I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Eröffnung II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> Endspiel I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> Endspiel II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> Mittelspiel I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Mittelspiel II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: Partiestellung</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Wähle eine Stellung aus einer Partie:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>verboten</translation>
    </message>
    <message>
        <source>target</source>
        <translation>Zielfeld</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>gewählt</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>Schlagen</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>erlaubter Zug</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>Zielfeld, verboten</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>Zielfeld, Schlagen</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>gesperrt</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>weißer König</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>schwarzer König</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>weiße Dame</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>schwarze Dame</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>weißer Turm</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>schwarzer Turm</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>weißer Springer</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>schwarzer Springer</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>weißer Läufer</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>schwarzer Läufer</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>weißer Bauer</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>schwarzer Bauer</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursor auf %1.</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>Figurenauswahl: %1</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: erlaubter Zug</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: Schlagen</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: verbotener Zug</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>%1 gewählt</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, gewählt</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, nicht gewählt</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 von %2 genommen</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n Zielfeld: %1</numerusform>
            <numerusform>%n Zielfelder: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
