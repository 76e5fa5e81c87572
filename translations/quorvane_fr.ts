<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Quorvane</name>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Ce coup met le roi blanc échec et mat&#xa0;!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Ce coup met le roi blanc en échec&#xa0;!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Ce coup met le roi noir échec et mat&#xa0;!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Ce coup met le roi noir en échec&#xa0;!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Coup interdit</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>Le roi ne doit jamais se mettre lui-même en échec&#xa0;!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Coup spécial</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Ce coup commence le roque&#xa0;!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>Après ce coup, le roi blanc serait en échec&#xa0;!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>Après ce coup, le roi noir serait en échec&#xa0;!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promotion</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Un pion blanc qui arrive sur la rangée 8 est promu&#xa0;!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Un pion noir qui arrive sur la rangée 1 est promu&#xa0;!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Voici le petit roque des Blancs et le grand roque des Noirs…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Voici le grand roque des Blancs et le petit roque des Noirs…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Ce coup commence le petit roque</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Ce coup commence le grand roque</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Ce coup termine le petit roque</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Ce coup termine le grand roque</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>Le roque commence toujours par le roi&#xa0;!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Roque</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Pour le petit roque, tu dois jouer l&apos;autre tour</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Pour le grand roque, tu dois jouer l&apos;autre tour</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>Le roi a déjà bougé&#xa0;!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>Quorvane&#xa0;: bien démarrer.</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Aide sur les échecs.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Aide de «&#xa0;Quorvane&#xa0;».</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Une initiation interactive aux échecs pour les grands débutants&#xa0;:<byte value="xd"/>
Apprends à mettre en place l&apos;échiquier et à déplacer les pièces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>À propos de «&#xa0;Quorvane&#xa0;»</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>Le roi se déplace d&apos;une seule case à la fois, dans toutes les directions&#xa0;: en avant, en arrière, sur les côtés et en diagonale.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>Le roi se déplace d&apos;une seule case à la fois, dans toutes les directions&#xa0;: en avant, en arrière, sur les côtés et en diagonale. Tu ne peux pas sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>Le roi se déplace d&apos;une seule case à la fois, dans toutes les directions&#xa0;: en avant, en arrière, sur les côtés et en diagonale. Tu ne peux pas sauter par-dessus les autres pièces. Le roi ne doit jamais se mettre lui-même en échec.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>La dame va aussi loin qu&apos;elle veut en ligne droite&#xa0;: en avant, en arrière, sur les côtés ou en diagonale. Elle se déplace comme une tour et un fou réunis.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>La dame va aussi loin qu&apos;elle veut en ligne droite&#xa0;: en avant, en arrière, sur les côtés ou en diagonale. Elle se déplace comme une tour et un fou réunis. Tu ne peux pas sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Les tours vont aussi loin qu&apos;elles veulent, mais seulement en avant, en arrière et sur les côtés.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Les tours vont aussi loin qu&apos;elles veulent, mais seulement en avant, en arrière et sur les côtés. Tu ne peux pas sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Les cavaliers se déplacent de deux cases dans une direction, puis d&apos;une case sur le côté, en forme de «&#xa0;L&#xa0;». Ils peuvent sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Les fous vont aussi loin qu&apos;ils veulent, mais seulement en diagonale. Chaque fou reste donc toujours sur la couleur (claire ou foncée) de sa case de départ.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Les fous vont aussi loin qu&apos;ils veulent, mais seulement en diagonale. Chaque fou reste donc toujours sur la couleur (claire ou foncée) de sa case de départ. Tu ne peux pas sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Les pions avancent d&apos;une seule case à la fois. À leur tout premier coup seulement, ils peuvent avancer de deux cases.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Les pions avancent d&apos;une seule case à la fois. À leur tout premier coup seulement, ils peuvent avancer de deux cases. Tu ne peux pas sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Les pions avancent d&apos;une seule case à la fois. À leur tout premier coup seulement, ils peuvent avancer de deux cases. Tu ne peux pas sauter par-dessus les autres pièces. Les pions prennent seulement en diagonale, d&apos;une case vers l&apos;avant.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>Les pions remplissent la 2e et la 7e rangée, les autres pièces vont sur la 1re et la 8e rangée. Les tours vont dans les coins, à côté les cavaliers, puis les fous. Le roi va sur la colonne «&#xa0;e&#xa0;», la dame sur la colonne «&#xa0;d&#xa0;». Retiens&#xa0;: la dame est toujours sur sa couleur (dame blanche sur case blanche, dame noire sur case noire).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>Pour roquer, le roi se déplace de deux cases vers une tour. Puis cette tour passe par-dessus le roi et se pose juste à côté de lui, de l&apos;autre côté. Tu trouveras plus de détails dans l&apos;aide sur les échecs.</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Règle&#xa0;: tu ne peux pas prendre tes propres pièces.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Règles&#xa0;: tu ne peux pas prendre tes propres pièces. Seul le cavalier peut sauter par-dessus les autres pièces.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Règles&#xa0;: tu ne peux pas prendre tes propres pièces. Seul le cavalier peut sauter par-dessus les autres pièces. Tu ne peux pas jouer un coup qui met ton roi en échec.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Règles&#xa0;: tu ne peux pas prendre tes propres pièces. Tu ne peux pas jouer un coup qui met ton roi en échec.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Mise en place.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Place les pièces sur l&apos;échiquier.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Clique sur une pièce. Quand elle est entourée de bleu, clique sur la case où tu veux la poser. Si la case ne convient pas, elle est entourée de rouge.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Conseils de placement.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Déplacer les pièces.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Essaie de déplacer les pièces comme il faut.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Clique sur une pièce. Quand elle est entourée de bleu, clique sur la case où tu veux la poser. Puis clique sur la case où tu veux la déplacer. Les coups permis sont en vert, les coups interdits en rouge. Clique sur la pièce de l&apos;échiquier pour l&apos;enlever.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Conseils pour les coups.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>Le «&#xa0;roque&#xa0;».</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Essaie le petit roque ou le grand roque.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Clique sur le roi. Quand il est entouré de bleu, clique sur la case où tu veux le déplacer. Fais ensuite pareil avec une tour. Les coups permis sont joués, les coups interdits sont en rouge. Pour recommencer, choisis encore «&#xa0;Roque&#xa0;» dans le menu «&#xa0;Échecs&#xa0;». </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Conseils pour le roque.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Coups d&apos;ouverture.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Essaie les premiers coups d&apos;une partie. Chaque couleur n&apos;en a que 20&#xa0;!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Clique sur une pièce. Quand elle est entourée de bleu, clique sur la case où tu veux la déplacer. Les coups permis sont en vert, les coups interdits en rouge. Pour annuler ton choix, clique encore sur la pièce. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Coups dans une partie.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Essaie des coups dans une position de partie.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Clique sur une pièce. Quand elle est entourée de bleu, clique sur la case où tu veux la déplacer. Les coups permis sont en vert, les prises permises en jaune. Les coups interdits, y compris ceux qui mettraient ton roi en échec, sont en rouge. Pour annuler ton choix, clique encore sur la pièce.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Un pion blanc ne peut jamais être sur la rangée 1&#xa0;!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Un pion noir ne peut jamais être sur la rangée 8&#xa0;!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Un pion blanc arrivé sur la rangée 8 est promu&#xa0;!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Un pion noir arrivé sur la rangée 1 est promu&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Case interdite</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>É&amp;checs</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Mise en place</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Déplacer les pièces</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>&amp;Roque</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Ouverture de partie</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Position de partie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>Choisir ta &amp;couleur</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blancs</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Noirs</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Couper les messages d&apos;&amp;info</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Couper les messages d&apos;&amp;erreur</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Bien démarrer</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>Aide sur les é&amp;checs</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Aide du &amp;programme</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À pr&amp;opos</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Pièces&#xa0;:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Pions</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Conseils</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>Pour la mise en place, toutes les pièces vont sur les rangées 1 et 2, ou 7 et 8&#xa0;!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>Pour la mise en place, les pièces blanches vont sur les rangées 1 et 2&#xa0;!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>Pour la mise en place, les pièces noires vont sur les rangées 7 et 8&#xa0;!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Mise en place réussie</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Bravo&#xa0;! Tu as bien placé les pièces blanches&#xa0;!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Bravo&#xa0;! Tu as bien placé les pièces noires&#xa0;!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Une erreur inattendue a arrêté la dernière action.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>il est trop grand pour un texte d&apos;aide (%1 octets&#xa0;; au plus %2 octets)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Ouverture I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Ouverture II</translation>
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
        <translation> Milieu de jeu I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Milieu de jeu II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane&#xa0;: position de partie</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Choisis une position d&apos;exemple&#xa0;:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>interdit</translation>
    </message>
    <message>
        <source>target</source>
        <translation>case cible</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>pièce choisie</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>coup permis</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>case cible, coup interdit</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>case cible, prise</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>indisponible</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>roi blanc</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>roi noir</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>dame blanche</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>dame noire</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>tour</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>tour blanche</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>tour noire</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>cavalier</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>cavalier blanc</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>cavalier noir</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>fou</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>fou blanc</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>fou noir</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pion</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>pion blanc</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>pion noir</translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Curseur sur %1.</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>palette&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1&#xa0;: coup permis</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1&#xa0;: prise</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1&#xa0;: coup interdit</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>Pièce choisie&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>%1, pièce choisie</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>%1, choix annulé</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Pièce enlevée de %2&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n case cible&#xa0;: %1</numerusform>
            <numerusform>%n cases cibles&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
</TS>
