<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>король</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>ферзь</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>ладья</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>конь</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>слон</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>пешка</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>Этот ход ставит мат белому королю!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>Этот ход объявляет шах белому королю!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>Этот ход ставит мат чёрному королю!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>Этот ход объявляет шах чёрному королю!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Шах</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>Неправильный ход</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>Король никогда не может сам встать под шах!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>Особый ход</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>Этим ходом начинается рокировка!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>После этого хода белый король оказался бы под шахом!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>После этого хода чёрный король оказался бы под шахом!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>Превращение</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>Белая пешка, дошедшая до 8-й горизонтали, превратится в другую фигуру!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>Чёрная пешка, дошедшая до 1-й горизонтали, превратится в другую фигуру!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>Вот так выглядят короткая рокировка белых и длинная рокировка чёрных…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>Вот так выглядят длинная рокировка белых и короткая рокировка чёрных…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>Этим ходом начинается короткая рокировка</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>Этим ходом начинается длинная рокировка</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>Этим ходом заканчивается короткая рокировка</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>Этим ходом заканчивается длинная рокировка</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>Для короткой рокировки нужно ходить другой ладьёй</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>Для длинной рокировки нужно ходить другой ладьёй</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>Рокировка начинается с хода короля!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>Рокировка</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>Король уже сделал ход!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>«Quorvane»: быстрый старт.</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>Справка по шахматам.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>Справка по «Quorvane».</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>Интерактивное знакомство с шахматами для тех, кто начинает с нуля:<byte value="xd"/>
узнай, как расставить фигуры на доске и как они ходят.<byte value="xd"/>
<byte value="xd"/>
Версия 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>О программе «Quorvane»</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>Король ходит только на одно поле в любую сторону: вперёд, назад, вбок и по диагонали.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>Король ходит только на одно поле в любую сторону: вперёд, назад, вбок и по диагонали. Перепрыгивать через другие фигуры нельзя.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>Король ходит только на одно поле в любую сторону: вперёд, назад, вбок и по диагонали. Перепрыгивать через другие фигуры нельзя. Король никогда не может сам встать под шах.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>Ферзь ходит на любое число полей по прямой в одну сторону: вперёд, назад, вбок или по диагонали. Он умеет всё, что умеют ладья и слон.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>Ферзь ходит на любое число полей по прямой в одну сторону: вперёд, назад, вбок или по диагонали. Он умеет всё, что умеют ладья и слон. Перепрыгивать через другие фигуры нельзя.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>Ладьи ходят на любое число полей, но только вперёд, назад и вбок.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>Ладьи ходят на любое число полей, но только вперёд, назад и вбок. Перепрыгивать через другие фигуры нельзя.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>Кони ходят буквой «Г»: на два поля в одну сторону, а потом ещё на одно поле вбок. Конь может перепрыгивать через другие фигуры.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>Слоны ходят на любое число полей, но только по диагонали. Поэтому слон всегда остаётся на полях того же цвета (светлых или тёмных), что и в начале.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>Слоны ходят на любое число полей, но только по диагонали. Поэтому слон всегда остаётся на полях того же цвета (светлых или тёмных), что и в начале. Перепрыгивать через другие фигуры нельзя.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>Пешки ходят только вперёд, на одно поле за ход. Лишь самым первым ходом пешка может пойти на два поля.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>Пешки ходят только вперёд, на одно поле за ход. Лишь самым первым ходом пешка может пойти на два поля. Перепрыгивать через другие фигуры нельзя.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>Пешки ходят только вперёд, на одно поле за ход. Лишь самым первым ходом пешка может пойти на два поля. Перепрыгивать через другие фигуры нельзя. Бьют пешки только на одно поле вперёд по диагонали.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>На 2-й и 7-й горизонталях стоят пешки, остальные фигуры — на 1-й и 8-й. Ладьи стоят в углах, рядом с ними кони, за ними слоны. Король встаёт на вертикаль «e», ферзь — на вертикаль «d». Запомни: ферзь любит свой цвет (белый ферзь стоит на белом поле, чёрный — на чёрном).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>При рокировке король переходит на два поля в сторону, а потом ладья из угла с этой стороны встаёт рядом с королём, по другую сторону от него. Подробнее читай в справке по шахматам.</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>Общее правило: свои фигуры бить нельзя.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>Общие правила: свои фигуры бить нельзя. Перепрыгивать через другие фигуры может только конь.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Общие правила: свои фигуры бить нельзя. Перепрыгивать через другие фигуры может только конь. Нельзя делать ход, после которого твой король окажется под шахом.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>Общие правила: свои фигуры бить нельзя. Нельзя делать ход, после которого твой король окажется под шахом.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>Расстановка фигур.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>Расставь фигуры на шахматной доске.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>Нажми на фигуру. Когда у неё появится синяя рамка, нажми на поле доски, куда хочешь её поставить. Если поле неверное, оно получит красную рамку.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>Подсказки к расстановке.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>Ходы фигур.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>Попробуй ходить фигурами правильно.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>Нажми на фигуру. Когда у неё появится синяя рамка, нажми на поле доски, куда хочешь её поставить. Потом нажми на поле, куда хочешь сходить. Правильные ходы получают зелёную рамку, неправильные — красную. Чтобы убрать фигуру с доски, нажми на неё.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>Подсказки к ходам.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>Рокировка.</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>Сделай короткую или длинную рокировку.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>Нажми на короля. Когда у него появится синяя рамка, нажми на поле, куда он должен пойти. Потом сделай то же самое с одной из ладей. Правильные ходы выполняются, неправильные получают красную рамку. Чтобы начать заново, снова выбери «Рокировка» в меню «Шахматы». </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>Подсказки к рокировке.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>Ходы в дебюте.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>Попробуй первые ходы партии. У каждого цвета их всего 20!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>Нажми на фигуру. Когда у неё появится синяя рамка, нажми на поле, куда хочешь сходить. Правильные ходы получают зелёную рамку, неправильные — красную. Чтобы снять выбор, нажми на фигуру ещё раз. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>Ходы в позиции из партии.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>Попробуй ходы в позиции из настоящей партии.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>Нажми на фигуру. Когда у неё появится синяя рамка, нажми на поле, куда хочешь сходить. Правильные ходы получают зелёную рамку, ходы со взятием — жёлтую, неправильные (и ходы под шах своему королю) — красную. Чтобы снять выбор, нажми на фигуру ещё раз.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>Белая пешка никогда не может стоять на 1-й горизонтали!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>Чёрная пешка никогда не может стоять на 8-й горизонтали!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>Белая пешка на 8-й горизонтали превратится в другую фигуру!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>Чёрная пешка на 1-й горизонтали превратится в другую фигуру!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Неверное поле</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: правильный ход</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: взятие</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: неправильный ход</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>выбрано: %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>выбрано: %1</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>выбор снят: %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>снято с %2: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>%n поле для хода: %1</numerusform>
            <numerusform>%n поля для хода: %1</numerusform>
            <numerusform>%n полей для хода: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>Курсор: %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>нельзя</translation>
    </message>
    <message>
        <source>target</source>
        <translation>поле для хода</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>выбрано</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>взятие</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>правильный ход</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>поле для хода, нельзя</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>поле для хода, взятие</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>недоступно</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>набор фигур: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>белый король</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>чёрный король</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>белый ферзь</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>чёрный ферзь</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>белая ладья</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>чёрная ладья</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>белый конь</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>чёрный конь</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>белый слон</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>чёрный слон</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>белая пешка</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>чёрная пешка</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;Шахматы</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;Расстановка фигур</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;Ходы фигур</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>Р&amp;окировка</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;Дебют</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;Позиция из партии</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>Выбрать &amp;цвет</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Белые</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Чёрные</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>Выключить &amp;уведомления</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>Выключить сообщения об &amp;ошибках</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>&amp;Быстрый старт</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>Справка по &amp;шахматам</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>Справка по &amp;программе</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>Фигуры:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>Пешки</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>При расстановке все фигуры должны стоять на 1-й и 2-й или на 7-й и 8-й горизонталях!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>При расстановке все белые фигуры должны стоять на 1-й и 2-й горизонталях!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>При расстановке все чёрные фигуры должны стоять на 7-й и 8-й горизонталях!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>Фигуры расставлены</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>Молодец! Белые фигуры расставлены правильно!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>Молодец! Чёрные фигуры расставлены правильно!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>Не удаётся открыть файл «%1».</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>Не удаётся открыть файл «%1»: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>Неожиданная ошибка прервала последнее действие.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>он слишком большой для текста справки (в байтах: %1, а можно не больше %2)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> Дебют I</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> Дебют II</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> Окончание I</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> Окончание II</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> Середина I</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> Середина II</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: позиция из партии</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>Выбери позицию из партии:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
</TS>
