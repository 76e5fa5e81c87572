<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>król</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>hetman</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>wieża</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>skoczek</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>goniec</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>pionek</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Ten ruch daje mata białemu królowi!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Ten ruch daje szacha białemu królowi!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Ten ruch daje mata czarnemu królowi!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Ten ruch daje szacha czarnemu królowi!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Szach</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Niedozwolony ruch</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>Król nigdy nie może sam wejść pod szach!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Ruch specjalny</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Ten ruch zaczyna roszadę!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>Po tym ruchu biały król stałby pod szachem!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>Po tym ruchu czarny król stałby pod szachem!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Promocja</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Biały pionek, który dojdzie do rzędu 8, zostanie promowany!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Czarny pionek, który dojdzie do rzędu 1, zostanie promowany!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Oto krótka roszada białych i długa roszada czarnych…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Oto długa roszada białych i krótka roszada czarnych…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Ten ruch zaczyna krótką roszadę</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Ten ruch zaczyna długą roszadę</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Ten ruch kończy krótką roszadę</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Ten ruch kończy długą roszadę</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Do krótkiej roszady musisz ruszyć drugą wieżą</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Do długiej roszady musisz ruszyć drugą wieżą</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>Roszadę zaczynasz od ruchu królem!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Roszada</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>Król już się ruszył!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>„Quorvane” – szybki start.</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Zasady gry w szachy.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Pomoc do programu „Quorvane”.</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Interaktywne wprowadzenie do szachów dla zupełnie początkujących:<byte value="xd"/>
Naucz się ustawiać bierki na szachownicy i poruszać nimi.<byte value="xd"/>
<byte value="xd"/>
Wersja 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>O programie „Quorvane”</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>Król chodzi tylko o jedno pole, w każdą stronę: do przodu, do tyłu, w bok i po skosie.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>Król chodzi tylko o jedno pole, w każdą stronę: do przodu, do tyłu, w bok i po skosie. Nie możesz przeskakiwać innych bierek.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>Król chodzi tylko o jedno pole, w każdą stronę: do przodu, do tyłu, w bok i po skosie. Nie możesz przeskakiwać innych bierek. Król nigdy nie może sam wejść pod szach.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>Hetman chodzi tak daleko, jak chce, w jednym prostym kierunku: do przodu, do tyłu, w bok albo po skosie. Umie więc wszystko, co wieża i goniec razem.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>Hetman chodzi tak daleko, jak chce, w jednym prostym kierunku: do przodu, do tyłu, w bok albo po skosie. Umie więc wszystko, co wieża i goniec razem. Nie możesz przeskakiwać innych bierek.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Wieże chodzą tak daleko, jak chcą, ale tylko do przodu, do tyłu i w bok.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Wieże chodzą tak daleko, jak chcą, ale tylko do przodu, do tyłu i w bok. Nie możesz przeskakiwać innych bierek.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Skoczki idą o dwa pola w jednym kierunku, a potem o jeszcze jedno pole w bok, jak litera „L”. Skoczki mogą przeskakiwać inne bierki.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Gońce chodzą tak daleko, jak chcą, ale tylko po skosie. Dlatego każdy goniec zostaje zawsze na polach tego koloru (jasnych albo ciemnych), na którym zaczyna.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Gońce chodzą tak daleko, jak chcą, ale tylko po skosie. Dlatego każdy goniec zostaje zawsze na polach tego koloru (jasnych albo ciemnych), na którym zaczyna. Nie możesz przeskakiwać innych bierek.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Pionki chodzą zawsze tylko o jedno pole do przodu. Tylko w swoim pierwszym ruchu mogą też pójść o dwa pola do przodu.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Pionki chodzą zawsze tylko o jedno pole do przodu. Tylko w swoim pierwszym ruchu mogą też pójść o dwa pola do przodu. Nie możesz przeskakiwać innych bierek.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Pionki chodzą zawsze tylko o jedno pole do przodu. Tylko w swoim pierwszym ruchu mogą też pójść o dwa pola do przodu. Nie możesz przeskakiwać innych bierek. Pionki biją tylko o jedno pole po skosie do przodu.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>W rzędach 2 i 7 stoją pionki, a pozostałe bierki w rzędach 1 i 8. Wieże stoją w rogach, obok nich skoczki, a dalej gońce. Król stoi w kolumnie „e”, hetman w kolumnie „d”. Zapamiętaj: hetman stoi zawsze na polu swojego koloru (biały hetman na białym, czarny hetman na czarnym).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>Przy roszadzie król idzie o dwa pola w bok. Potem wieża z tego rogu staje tuż obok króla, po jego drugiej stronie. Więcej przeczytasz w tekście „Zasady szachów”.</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Zasada: nie możesz bić własnych bierek.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Zasady: nie możesz bić własnych bierek. Tylko skoczek może przeskakiwać inne bierki.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Zasady: nie możesz bić własnych bierek. Tylko skoczek może przeskakiwać inne bierki. Nie możesz zrobić ruchu, po którym twój król stałby pod szachem.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Zasady: nie możesz bić własnych bierek. Nie możesz zrobić ruchu, po którym twój król stałby pod szachem.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Ustawianie bierek.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Ustaw bierki na szachownicy.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Kliknij bierkę. Gdy dostanie niebieską ramkę, kliknij pole na szachownicy, na którym ma stanąć. Jeśli to złe pole, dostanie ono czerwoną ramkę.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Porady do ustawiania.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Ruchy bierek.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Sprawdź, jak poruszają się bierki.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Kliknij bierkę. Gdy dostanie niebieską ramkę, kliknij pole na szachownicy, na którym ma stanąć. Potem kliknij pole, na które ma się ruszyć. Dozwolone ruchy dostają zieloną ramkę, niedozwolone – czerwoną. Kliknij bierkę na szachownicy, aby ją zdjąć.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Porady do ruchów.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>„Roszada” krok po kroku.</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Zrób krótką albo długą roszadę.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Kliknij króla. Gdy dostanie niebieską ramkę, kliknij pole, na które ma się ruszyć. Potem zrób to samo z jedną z wież. Dozwolone ruchy się wykonują, niedozwolone dostają czerwoną ramkę. Aby zacząć od nowa, wybierz znowu „Roszada” w menu „Szachy”. </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Porady do roszady.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Ruchy w otwarciu.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Wypróbuj pierwsze ruchy partii. Każda strona ma ich tylko 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Kliknij bierkę. Gdy dostanie niebieską ramkę, kliknij pole, na które ma się ruszyć. Dozwolone ruchy dostają zieloną ramkę, niedozwolone – czerwoną. Aby cofnąć wybór, kliknij bierkę jeszcze raz. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Ruchy w pozycji z partii.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Wypróbuj ruchy w pozycji z prawdziwej partii.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Kliknij bierkę. Gdy dostanie niebieską ramkę, kliknij pole, na które ma się ruszyć. Dozwolone ruchy dostają zieloną ramkę, ruchy z biciem – żółtą. Niedozwolone, także te, po których twój król stałby pod szachem, dostają czerwoną. Aby cofnąć wybór, kliknij bierkę jeszcze raz.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Biały pionek nigdy nie może stać w rzędzie 1!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Czarny pionek nigdy nie może stać w rzędzie 8!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Biały pionek w rzędzie 8 zostanie promowany!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Czarny pionek w rzędzie 1 zostanie promowany!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Złe pole</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: dozwolony ruch</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: bicie</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: niedozwolony ruch</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>wybrano: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>wybrano: %1</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>cofnięto wybór: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 na %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>zdjęto z %2: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n cel: %1</numerusform>
            <numerusform>%n cele: %1</numerusform>
            <numerusform>%n celów: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Kursor na %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>puste</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>niedozwolone</translation>
    </message>
    <message>
        <source>target</source>
        <translation>cel</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>wybrano</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>bicie</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>dozwolony ruch</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>cel, niedozwolone</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>cel, bicie</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>nieaktywne</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>paleta: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>biały król</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>czarny król</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>biały hetman</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>czarny hetman</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>biała wieża</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>czarna wieża</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>biały skoczek</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>czarny skoczek</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>biały goniec</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>czarny goniec</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>biały pionek</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>czarny pionek</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Szachy</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Ustawianie bierek</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Ruchy bierek</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>Ro&amp;szada</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Otwarcie</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Pozycja z partii</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>&amp;Wybierz swój kolor</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Białe</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Czarne</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Wyłącz komunikaty &amp;informacyjne</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Wyłącz komunikaty o &amp;błędach</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Szybki start</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>&amp;Zasady szachów</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>&amp;Pomoc do programu</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Bierki:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Pionki</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Porady</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Pokaż</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>Przy ustawianiu wszystkie bierki muszą stać w rzędach 1 i 2 albo 7 i 8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>Przy ustawianiu wszystkie białe bierki muszą stać w rzędach 1 i 2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>Przy ustawianiu wszystkie czarne bierki muszą stać w rzędach 7 i 8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Wszystko ustawione</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Brawo! Wszystkie białe bierki stoją na swoich miejscach!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Brawo! Wszystkie czarne bierki stoją na swoich miejscach!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Nie można otworzyć pliku „%1”.</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Nie można otworzyć pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Nieoczekiwany błąd przerwał ostatnią czynność.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>jest za duży na tekst pomocy (ma %1 B, a może mieć najwyżej %2 B)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Otwarcie I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Otwarcie II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> Końcówka I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> Końcówka II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> Środek gry I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Środek gry II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: pozycja z partii</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Wybierz przykładową pozycję z partii:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
</TS>
