<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>re</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>donna</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>torre</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavallo</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>alfiere</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pedone</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Questa mossa dà scacco matto al re bianco!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Questa mossa dà scacco al re bianco!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Questa mossa dà scacco matto al re nero!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Questa mossa dà scacco al re nero!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Scacco</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Mossa non valida</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>Il re non può mai mettersi da solo sotto scacco!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Mossa speciale</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Con questa mossa comincia l&apos;arrocco!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>Dopo questa mossa il re bianco sarebbe sotto scacco!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>Dopo questa mossa il re nero sarebbe sotto scacco!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promozione</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Un pedone bianco che arriva sulla traversa 8 viene promosso!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Un pedone nero che arriva sulla traversa 1 viene promosso!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Ecco l&apos;arrocco corto del Bianco e l&apos;arrocco lungo del Nero…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Ecco l&apos;arrocco lungo del Bianco e l&apos;arrocco corto del Nero…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Con questa mossa comincia l&apos;arrocco corto</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Con questa mossa comincia l&apos;arrocco lungo</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Con questa mossa l&apos;arrocco corto è completo</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Con questa mossa l&apos;arrocco lungo è completo</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Per l&apos;arrocco corto devi muovere l&apos;altra torre</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Per l&apos;arrocco lungo devi muovere l&apos;altra torre</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>L&apos;arrocco comincia sempre con la mossa del re!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Arrocco</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>Il re si è già mosso!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>Primi passi con «Quorvane».</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Aiuto sugli scacchi.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Aiuto su «Quorvane».</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Un&apos;introduzione interattiva agli scacchi per chi comincia da zero:<byte value="xd"/>
impara a sistemare i pezzi sulla scacchiera e a muoverli.<byte value="xd"/>
<byte value="xd"/>
Versione 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>Informazioni su «Quorvane»</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>Il re si muove sempre di una sola casella, in qualsiasi direzione: avanti, indietro, di lato e in diagonale.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>Il re si muove sempre di una sola casella, in qualsiasi direzione: avanti, indietro, di lato e in diagonale. Non puoi saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>Il re si muove sempre di una sola casella, in qualsiasi direzione: avanti, indietro, di lato e in diagonale. Non puoi saltare sopra gli altri pezzi. Il re non può mai mettersi da solo sotto scacco.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>La donna si muove quanto vuole in linea retta: avanti, indietro, di lato o in diagonale. Si muove come una torre e un alfiere insieme.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>La donna si muove quanto vuole in linea retta: avanti, indietro, di lato o in diagonale. Si muove come una torre e un alfiere insieme. Non puoi saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Le torri si muovono quanto vogliono, ma solo avanti, indietro e di lato.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Le torri si muovono quanto vogliono, ma solo avanti, indietro e di lato. Non puoi saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>I cavalli si muovono di due caselle in una direzione e poi di una casella di lato, come una «L». Possono saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Gli alfieri si muovono quanto vogliono, ma solo in diagonale. Per questo ogni alfiere resta sempre sul colore (chiaro o scuro) della sua casella di partenza.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Gli alfieri si muovono quanto vogliono, ma solo in diagonale. Per questo ogni alfiere resta sempre sul colore (chiaro o scuro) della sua casella di partenza. Non puoi saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>I pedoni avanzano di una sola casella alla volta. Solo alla loro primissima mossa possono avanzare di due caselle.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>I pedoni avanzano di una sola casella alla volta. Solo alla loro primissima mossa possono avanzare di due caselle. Non puoi saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>I pedoni avanzano di una sola casella alla volta. Solo alla loro primissima mossa possono avanzare di due caselle. Non puoi saltare sopra gli altri pezzi. I pedoni catturano solo in diagonale, una casella in avanti.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>I pedoni riempiono le traverse 2 e 7; gli altri pezzi vanno sulle traverse 1 e 8. Le torri vanno negli angoli, accanto a loro i cavalli, poi gli alfieri. Il re va sulla colonna «e», la donna sulla colonna «d». Ricorda: la donna sta sempre sul suo colore (donna bianca su casella bianca, donna nera su casella nera).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>Nell&apos;arrocco il re si sposta di due caselle verso una torre. Poi quella torre scavalca il re e si mette proprio accanto a lui, dall&apos;altra parte. Trovi altri dettagli in «Aiuto sugli scacchi».</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Regola: non puoi catturare i tuoi pezzi.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Regole: non puoi catturare i tuoi pezzi. Solo il cavallo può saltare sopra gli altri pezzi.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regole: non puoi catturare i tuoi pezzi. Solo il cavallo può saltare sopra gli altri pezzi. Non puoi fare una mossa che mette il tuo re sotto scacco.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Regole: non puoi catturare i tuoi pezzi. Non puoi fare una mossa che mette il tuo re sotto scacco.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Sistemare i pezzi.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Prova a sistemare i pezzi sulla scacchiera.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Clicca su un pezzo. Quando ha la cornice blu, clicca sulla casella dove vuoi metterlo. Se la casella è sbagliata, riceve una cornice rossa.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Come sistemare i pezzi.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Muovere i pezzi.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Prova a muovere i pezzi nel modo giusto.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Clicca su un pezzo. Quando ha la cornice blu, clicca sulla casella dove vuoi metterlo. Poi clicca sulla casella dove vuoi muoverlo. Le mosse valide hanno la cornice verde, quelle non valide la cornice rossa. Per toglierlo, clicca sul pezzo che sta sulla scacchiera.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Consigli sulle mosse.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>L&apos;«arrocco».</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Prova l&apos;arrocco corto o l&apos;arrocco lungo.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Clicca sul re. Quando ha la cornice blu, clicca sulla casella dove vuoi muoverlo. Poi fai lo stesso con una delle torri. Le mosse valide vengono fatte davvero, quelle non valide hanno la cornice rossa. Per ricominciare, scegli di nuovo «Arrocco» nel menu «Scacchi». </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Consigli sull&apos;arrocco.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Mosse di apertura.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Prova le prime mosse di una partita. Ogni colore ne ha solo 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Clicca su un pezzo. Quando ha la cornice blu, clicca sulla casella dove vuoi muoverlo. Le mosse valide hanno la cornice verde, quelle non valide la cornice rossa. Per annullare la scelta, clicca di nuovo sul pezzo. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Mosse in una posizione di gioco.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Prova le mosse in una posizione presa da una partita.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Clicca su un pezzo. Quando ha la cornice blu, clicca sulla casella dove vuoi muoverlo. Le mosse valide hanno la cornice verde, le catture la cornice gialla. Le mosse non valide, anche quelle che lascerebbero il re sotto scacco, hanno la cornice rossa. Per annullare la scelta, clicca di nuovo sul pezzo.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Un pedone bianco non può mai stare sulla traversa 1!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Un pedone nero non può mai stare sulla traversa 8!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Un pedone bianco sulla traversa 8 viene promosso!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Un pedone nero sulla traversa 1 viene promosso!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Casella sbagliata</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: mossa valida</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: cattura</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: mossa non valida</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>pezzo scelto: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, pezzo scelto</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, scelta annullata</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 via da %2</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n casella di arrivo: %1</numerusform>
            <numerusform>%n caselle di arrivo: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Cursore su %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>casella vuota</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>mossa non valida</translation>
    </message>
    <message>
        <source>target</source>
        <translation>casella di arrivo</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>pezzo scelto</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>cattura</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>mossa valida</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>casella di arrivo, mossa non valida</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>casella di arrivo, cattura</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>non disponibile</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>tavolozza: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>re bianco</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>re nero</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>donna bianca</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>donna nera</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>torre bianca</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>torre nera</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavallo bianco</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavallo nero</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>alfiere bianco</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>alfiere nero</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pedone bianco</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pedone nero</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Scacchi</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Sistemare i pezzi</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Muovere i pezzi</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>A&amp;rrocco</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Apertura</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Posizione di gioco</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>Scegli il tuo &amp;colore</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Bianco</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Nero</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Disattiva i messaggi &amp;informativi</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Disattiva i messaggi di &amp;errore</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Primi passi</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>Aiuto sugli &amp;scacchi</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Aiuto sul pro&amp;gramma</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni su Quorvane</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Pezzi:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Pedoni</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Consigli</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>Nella posizione iniziale tutti i pezzi stanno sulle traverse 1 e 2 oppure 7 e 8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>Nella posizione iniziale tutti i pezzi bianchi stanno sulle traverse 1 e 2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>Nella posizione iniziale tutti i pezzi neri stanno sulle traverse 7 e 8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Scacchiera pronta</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Complimenti! Hai sistemato bene i pezzi bianchi!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Complimenti! Hai sistemato bene i pezzi neri!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossibile aprire il file «%1».</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Impossibile aprire il file «%1»: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Un errore inatteso ha interrotto l&apos;ultima azione.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>è troppo grande per un testo di aiuto (%1 byte; al massimo %2 byte)</translation>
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
        <translation> Finale I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> Finale II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> Mediogioco I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Mediogioco II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: posizione di gioco</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Scegli una posizione di esempio:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Scegli</translation>
    </message>
</context>
</TS>
