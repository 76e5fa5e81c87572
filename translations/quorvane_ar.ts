<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Quorvane</name>
    <message>
        <source>king</source>
        <translation>الملك</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>الوزير</translation>
    </message>
    <message>
        <source>rook</source>
        <translation>القلعة</translation>
    </message>
    <message>
        <source>knight</source>
        <translation>الحصان</translation>
    </message>
    <message>
        <source>bishop</source>
        <translation>الفيل</translation>
    </message>
    <message>
        <source>pawn</source>
        <translation>البيدق</translation>
    </message>
    <message>
        <source>This move puts the white king into checkmate!</source>
        <translation>هذه النقلة كش مات للملك الأبيض!</translation>
    </message>
    <message>
        <source>This move puts the white king into check!</source>
        <translation>هذه النقلة كش للملك الأبيض!</translation>
    </message>
    <message>
        <source>This move puts the black king into checkmate!</source>
        <translation>هذه النقلة كش مات للملك الأسود!</translation>
    </message>
    <message>
        <source>This move puts the black king into check!</source>
        <translation>هذه النقلة كش للملك الأسود!</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>كش</translation>
    </message>
    <message>
        <source>Invalid move</source>
        <translation>نقلة خاطئة</translation>
    </message>
    <message>
        <source>The king may never move himself into check!</source>
        <translation>لا يجوز للملك أبدًا أن يضع نفسه في كش!</translation>
    </message>
    <message>
        <source>Special move</source>
        <translation>نقلة خاصة</translation>
    </message>
    <message>
        <source>This move starts the castling procedure!</source>
        <translation>بهذه النقلة يبدأ التبييت!</translation>
    </message>
    <message>
        <source>This move would put the white king into check!</source>
        <translation>لو لعبت هذه النقلة لصار الملك الأبيض في كش!</translation>
    </message>
    <message>
        <source>This move would put the black king into check!</source>
        <translation>لو لعبت هذه النقلة لصار الملك الأسود في كش!</translation>
    </message>
    <message>
        <source>Promotion</source>
        <translation>الترقية</translation>
    </message>
    <message>
        <source>A white pawn arriving at row 8 will be promoted!</source>
        <translation>البيدق الأبيض الذي يصل إلى الصف 8 يترقّى!</translation>
    </message>
    <message>
        <source>A black pawn arriving at row 1 will be promoted!</source>
        <translation>البيدق الأسود الذي يصل إلى الصف 1 يترقّى!</translation>
    </message>
    <message>
        <source>Showing kingside castling with white pieces and queenside castling with black pieces...</source>
        <translation>هكذا يبدو التبييت القصير للأبيض والتبييت الطويل للأسود…</translation>
    </message>
    <message>
        <source>Showing queenside castling with white pieces and kingside castling with black pieces...</source>
        <translation>هكذا يبدو التبييت الطويل للأبيض والتبييت القصير للأسود…</translation>
    </message>
    <message>
        <source>This move starts kingside castling</source>
        <translation>بهذه النقلة يبدأ التبييت القصير</translation>
    </message>
    <message>
        <source>This move starts queenside castling</source>
        <translation>بهذه النقلة يبدأ التبييت الطويل</translation>
    </message>
    <message>
        <source>This move ends kingside castling</source>
        <translation>بهذه النقلة ينتهي التبييت القصير</translation>
    </message>
    <message>
        <source>This move ends queenside castling</source>
        <translation>بهذه النقلة ينتهي التبييت الطويل</translation>
    </message>
    <message>
        <source>You must move the other rook for kingside castling</source>
        <translation>في التبييت القصير يجب تحريك القلعة الأخرى</translation>
    </message>
    <message>
        <source>You must move the other rook for queenside castling</source>
        <translation>في التبييت الطويل يجب تحريك القلعة الأخرى</translation>
    </message>
    <message>
        <source>Castling starts with moving the king!</source>
        <translation>يبدأ التبييت بتحريك الملك!</translation>
    </message>
    <message>
        <source>Castling</source>
        <translation>التبييت</translation>
    </message>
    <message>
        <source>The king has already been moved!</source>
        <translation>لقد تحرّك الملك من قبل!</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; quick start.</source>
        <translation>بداية سريعة مع «Quorvane».</translation>
    </message>
    <message>
        <source>Chess game help.</source>
        <translation>مساعدة في لعبة الشطرنج.</translation>
    </message>
    <message>
        <source>&quot;Quorvane&quot; help.</source>
        <translation>مساعدة «Quorvane».</translation>
    </message>
    <message>
        <source>Interactive absolute beginners introduction to chess:<byte value="xd"/>
Learn how to set up the chess board and how to move the chess pieces.<byte value="xd"/>
<byte value="xd"/>
Version 1.0</source>
        <translation>مدخل تفاعلي إلى الشطرنج لمن يبدأ من الصفر:<byte value="xd"/>
تعلّم كيف ترتّب رقعة الشطرنج وكيف تتحرك القطع.<byte value="xd"/>
<byte value="xd"/>
الإصدار 1.0</translation>
    </message>
    <message>
        <source>About &quot;Quorvane&quot;</source>
        <translation>عن «Quorvane»</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally.</source>
        <translation>يتحرك الملك مربعًا واحدًا فقط في أي اتجاه: إلى الأمام، أو إلى الخلف، أو إلى الجانب، أو قطريًا.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces.</source>
        <translation>يتحرك الملك مربعًا واحدًا فقط في أي اتجاه: إلى الأمام، أو إلى الخلف، أو إلى الجانب، أو قطريًا. لا يجوز القفز فوق القطع الأخرى.</translation>
    </message>
    <message>
        <source>The king can only move one square in any direction - up, down, to the sides, and diagonally. You may not jump over other pieces. The king may never move himself into check.</source>
        <translation>يتحرك الملك مربعًا واحدًا فقط في أي اتجاه: إلى الأمام، أو إلى الخلف، أو إلى الجانب، أو قطريًا. لا يجوز القفز فوق القطع الأخرى. ولا يجوز للملك أبدًا أن يضع نفسه في كش.</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves).</source>
        <translation>يتحرك الوزير إلى أي مسافة يريدها في خط مستقيم واحد: إلى الأمام، أو إلى الخلف، أو إلى الجانب، أو قطريًا (فهو يجمع حركة القلعة وحركة الفيل).</translation>
    </message>
    <message>
        <source>The queen can move as far as she wants in any one straight direction - forward, backward, sideways, or diagonally (in fact a combination of the rook and bishop moves). You may not jump over other pieces.</source>
        <translation>يتحرك الوزير إلى أي مسافة يريدها في خط مستقيم واحد: إلى الأمام، أو إلى الخلف، أو إلى الجانب، أو قطريًا (فهو يجمع حركة القلعة وحركة الفيل). لا يجوز القفز فوق القطع الأخرى.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides.</source>
        <translation>تتحرك القلعة إلى أي مسافة تريدها، لكن إلى الأمام أو إلى الخلف أو إلى الجانب فقط.</translation>
    </message>
    <message>
        <source>The rooks may move as far as they want, but only forward, backward, and to the sides. You may not jump over other pieces.</source>
        <translation>تتحرك القلعة إلى أي مسافة تريدها، لكن إلى الأمام أو إلى الخلف أو إلى الجانب فقط. لا يجوز القفز فوق القطع الأخرى.</translation>
    </message>
    <message>
        <source>The knights move going two squares in one direction, and then one more move at a 90 degree angle, just like the shape of an “L” (being allowed to jump over other pieces).</source>
        <translation>يتحرك الحصان مربعين في اتجاه واحد، ثم مربعًا واحدًا إلى الجانب، فيرسم شكل حرف «L» (ويجوز له القفز فوق القطع الأخرى).</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color.</source>
        <translation>يتحرك الفيل إلى أي مسافة يريدها، لكن قطريًا فقط. لذلك يبقى كل فيل دائمًا على اللون (الفاتح أو الداكن) الذي بدأ عليه.</translation>
    </message>
    <message>
        <source>The bishops may move as far as they want, but only diagonally. This means: Each bishop starts on one color (light or dark) and must always stay on that color. You may not jump over other pieces.</source>
        <translation>يتحرك الفيل إلى أي مسافة يريدها، لكن قطريًا فقط. لذلك يبقى كل فيل دائمًا على اللون (الفاتح أو الداكن) الذي بدأ عليه. لا يجوز القفز فوق القطع الأخرى.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares.</source>
        <translation>يتقدم البيدق مربعًا واحدًا فقط في كل مرة، إلا في نقلته الأولى، فيجوز له أن يتقدم مربعين.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces.</source>
        <translation>يتقدم البيدق مربعًا واحدًا فقط في كل مرة، إلا في نقلته الأولى، فيجوز له أن يتقدم مربعين. لا يجوز القفز فوق القطع الأخرى.</translation>
    </message>
    <message>
        <source>The pawns can only move forward one square at a time, except for their very first move where they can move forward two squares. You may not jump over other pieces. Pawns can only capture one square diagonally in front of them.</source>
        <translation>يتقدم البيدق مربعًا واحدًا فقط في كل مرة، إلا في نقلته الأولى، فيجوز له أن يتقدم مربعين. لا يجوز القفز فوق القطع الأخرى. ولا يأخذ البيدق إلا قطريًا، مربعًا واحدًا إلى الأمام.</translation>
    </message>
    <message>
        <source>The 2nd/7th row is filled with pawns; the other pieces are placed on the 1st/8th row. The rooks go in the corners, then the knights next to them, followed by the bishops. The king is placed on the &quot;e&quot; column, the queen on the &quot;d&quot; column, with the rule saying that the queen always goes on her own matching color (white queen on white, black queen on black).</source>
        <translation>تقف البيادق في الصف 2 للأبيض وفي الصف 7 للأسود، والقطع الأخرى في الصف 1 للأبيض وفي الصف 8 للأسود. القلعتان في الزاويتين، وبجانبهما الحصانان، ثم الفيلان. يقف الملك في العمود «e»، والوزير في العمود «d»، والقاعدة أن الوزير يقف دائمًا على مربع من لونه (الوزير الأبيض على الأبيض، والوزير الأسود على الأسود).</translation>
    </message>
    <message>
        <source>Castling consists in moving the king two squares over to one side and then move the rook from that side&apos;s corner to right next to the king on the opposite side. For further details, please, see the Chess help text.</source>
        <translation>في التبييت يتحرك الملك مربعين نحو أحد الجانبين، ثم تنتقل القلعة من زاوية ذلك الجانب إلى المربع الملاصق للملك من جهته الأخرى. ولمعرفة المزيد، انظر «مساعدة الشطرنج».</translation>
    </message>
    <message>
        <source>General rule: You may not capture your own pieces.</source>
        <translation>قاعدة عامة: لا يجوز أخذ قطعك.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces.</source>
        <translation>قواعد عامة: لا يجوز أخذ قطعك. ولا يجوز القفز فوق القطع الأخرى إلا للحصان.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. Except with the knight, you may not jump over other pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>قواعد عامة: لا يجوز أخذ قطعك. ولا يجوز القفز فوق القطع الأخرى إلا للحصان. ولا يجوز تحريك قطعة إذا كان ذلك يضع ملكك في كش.</translation>
    </message>
    <message>
        <source>General rules: You may not capture your own pieces. You cannot move a piece, if this sets your king into check.</source>
        <translation>قواعد عامة: لا يجوز أخذ قطعك. ولا يجوز تحريك قطعة إذا كان ذلك يضع ملكك في كش.</translation>
    </message>
    <message>
        <source>Chessboard setup.</source>
        <translation>ترتيب الرقعة.</translation>
    </message>
    <message>
        <source>Try to set up the pieces on the chess board.</source>
        <translation>حاول أن ترتّب القطع على رقعة الشطرنج.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you intend to place it. If the position is invalid, the field will be shown in red.</source>
        <translation>انقر على قطعة. عندما يظهر حولها إطار أزرق، انقر على المربع الذي تريد أن تضعها فيه في الرقعة. إذا كان المربع خاطئًا، يظهر حوله إطار أحمر.</translation>
    </message>
    <message>
        <source>Chessboard setup hints.</source>
        <translation>تلميحات لترتيب الرقعة.</translation>
    </message>
    <message>
        <source>Chess pieces movements.</source>
        <translation>كيف تتحرك القطع.</translation>
    </message>
    <message>
        <source>Try to correctly move the chess pieces.</source>
        <translation>حاول أن تحرّك قطع الشطرنج بطريقة صحيحة.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field on the board, where you want to place it. Then, click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. Click the piece on the board to remove it.</source>
        <translation>انقر على قطعة. عندما يظهر حولها إطار أزرق، انقر على مربع في الرقعة لتضعها فيه. ثم انقر على المربع الذي تريد أن تنقلها إليه. يظهر حوله إطار أخضر إذا كانت النقلة صحيحة، وإطار أحمر إذا كانت خاطئة. انقر على القطعة في الرقعة لتزيلها.</translation>
    </message>
    <message>
        <source>Chess pieces move hints.</source>
        <translation>تلميحات لحركة القطع.</translation>
    </message>
    <message>
        <source>The &quot;castling&quot; procedure.</source>
        <translation>حركة «التبييت».</translation>
    </message>
    <message>
        <source>Try kingside or queenside castling.</source>
        <translation>جرّب التبييت القصير أو التبييت الطويل.</translation>
    </message>
    <message>
        <source>Click the king and when it is highlighted (blue), click the field, where you intend to move it. Then do the same for one of the rooks. Valid moves are executed, invalid ones are shown in red. To restart, choose &quot;Castling&quot; in the &quot;Chess&quot; menu again. </source>
        <translation>انقر على الملك. عندما يظهر حوله إطار أزرق، انقر على المربع الذي تريد أن تنقله إليه. ثم افعل الشيء نفسه مع إحدى القلعتين. النقلة الصحيحة تتم على الرقعة، والخاطئة يظهر حول مربعها إطار أحمر. لتبدأ من جديد، اختر «التبييت» من قائمة «شطرنج» مرة أخرى. </translation>
    </message>
    <message>
        <source>Castling hints.</source>
        <translation>تلميحات للتبييت.</translation>
    </message>
    <message>
        <source>Game opening moves.</source>
        <translation>نقلات الافتتاح.</translation>
    </message>
    <message>
        <source>Try the moves at the opening of the game. There are only 20 for each color!</source>
        <translation>جرّب النقلات الأولى في المباراة. لكل لون 20 نقلة فقط!</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, invalid ones in red. To unselect the piece, click it again. </source>
        <translation>انقر على قطعة. عندما يظهر حولها إطار أزرق، انقر على المربع الذي تريد أن تنقلها إليه. يظهر حوله إطار أخضر إذا كانت النقلة صحيحة، وإطار أحمر إذا كانت خاطئة. لإلغاء اختيار القطعة، انقر عليها مرة أخرى. </translation>
    </message>
    <message>
        <source>Game position moves.</source>
        <translation>نقلات في وضعية من مباراة.</translation>
    </message>
    <message>
        <source>Try the moves at a given position of the game.</source>
        <translation>جرّب النقلات في وضعية حقيقية من مباراة.</translation>
    </message>
    <message>
        <source>Click a piece and when it is highlighted (blue), click the field, where you intend to move it. Valid moves are shown in green, valid moves with piece capture in yellow, invalid ones, including those, that would move/set the king into check, in red. To unselect the piece, click it again.</source>
        <translation>انقر على قطعة. عندما يظهر حولها إطار أزرق، انقر على المربع الذي تريد أن تنقلها إليه. الإطار الأخضر لنقلة صحيحة، والأصفر لنقلة صحيحة تأخذ قطعة، والأحمر لنقلة خاطئة، ومنها كل نقلة تضع ملك صاحبها في كش. لإلغاء اختيار القطعة، انقر عليها مرة أخرى.</translation>
    </message>
    <message>
        <source>A white pawn can never be at row 1!</source>
        <translation>لا يمكن أبدًا أن يقف بيدق أبيض في الصف 1!</translation>
    </message>
    <message>
        <source>A black pawn can never be at row 8!</source>
        <translation>لا يمكن أبدًا أن يقف بيدق أسود في الصف 8!</translation>
    </message>
    <message>
        <source>A white pawn arrived at row 8 will be promoted!</source>
        <translation>البيدق الأبيض في الصف 8 يترقّى!</translation>
    </message>
    <message>
        <source>A black pawn arrived at row 1 will be promoted!</source>
        <translation>البيدق الأسود في الصف 1 يترقّى!</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>مربع خاطئ</translation>
    </message>
    <message>
        <source>%1: valid move</source>
        <translation>%1: نقلة صحيحة</translation>
    </message>
    <message>
        <source>%1: capture</source>
        <translation>%1: أخذ</translation>
    </message>
    <message>
        <source>%1: invalid move</source>
        <translation>%1: نقلة خاطئة</translation>
    </message>
    <message>
        <source>%1 chosen</source>
        <translation>تم اختيار %1</translation>
    </message>
    <message>
        <source>%1, selected</source>
        <translation>تم اختيار %1</translation>
    </message>
    <message>
        <source>%1, not selected</source>
        <translation>تم إلغاء اختيار %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 على %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>تمت إزالة %1 من %2</translation>
    </message>
    <message numerus="yes">
        <source>%n targets: %1</source>
        <translation>
            <numerusform>لا أهداف: %1</numerusform>
            <numerusform>هدف واحد: %1</numerusform>
            <numerusform>هدفان: %1</numerusform>
            <numerusform>%n أهداف: %1</numerusform>
            <numerusform>%n هدفًا: %1</numerusform>
            <numerusform>%n هدف: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Cursor on %1.</source>
        <translation>المؤشر على %1.</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>target</source>
        <translation>هدف</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>القطعة المختارة</translation>
    </message>
    <message>
        <source>capture</source>
        <translation>أخذ</translation>
    </message>
    <message>
        <source>valid move</source>
        <translation>نقلة صحيحة</translation>
    </message>
    <message>
        <source>target, invalid</source>
        <translation>هدف، خطأ</translation>
    </message>
    <message>
        <source>target, capture</source>
        <translation>هدف، أخذ</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>palette: %1</source>
        <translation>لوحة القطع: %1</translation>
    </message>
    <message>
        <source>white king</source>
        <translation>الملك الأبيض</translation>
    </message>
    <message>
        <source>black king</source>
        <translation>الملك الأسود</translation>
    </message>
    <message>
        <source>white queen</source>
        <translation>الوزير الأبيض</translation>
    </message>
    <message>
        <source>black queen</source>
        <translation>الوزير الأسود</translation>
    </message>
    <message>
        <source>white rook</source>
        <translation>القلعة البيضاء</translation>
    </message>
    <message>
        <source>black rook</source>
        <translation>القلعة السوداء</translation>
    </message>
    <message>
        <source>white knight</source>
        <translation>الحصان الأبيض</translation>
    </message>
    <message>
        <source>black knight</source>
        <translation>الحصان الأسود</translation>
    </message>
    <message>
        <source>white bishop</source>
        <translation>الفيل الأبيض</translation>
    </message>
    <message>
        <source>black bishop</source>
        <translation>الفيل الأسود</translation>
    </message>
    <message>
        <source>white pawn</source>
        <translation>البيدق الأبيض</translation>
    </message>
    <message>
        <source>black pawn</source>
        <translation>البيدق الأسود</translation>
    </message>
    <message>
        <source>&amp;Chess</source>
        <translation>&amp;شطرنج</translation>
    </message>
    <message>
        <source>Chessboard &amp;setup</source>
        <translation>&amp;ترتيب الرقعة</translation>
    </message>
    <message>
        <source>&amp;Piece movements</source>
        <translation>&amp;حركات القطع</translation>
    </message>
    <message>
        <source>&amp;Castling</source>
        <translation>الت&amp;بييت</translation>
    </message>
    <message>
        <source>Game &amp;opening</source>
        <translation>&amp;افتتاح المباراة</translation>
    </message>
    <message>
        <source>&amp;Game position</source>
        <translation>&amp;وضعية من مباراة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;خيارات</translation>
    </message>
    <message>
        <source>Choose your &amp;color</source>
        <translation>اختر &amp;لونك</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>الأ&amp;بيض</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>الأ&amp;سود</translation>
    </message>
    <message>
        <source>Disable &amp;info messages</source>
        <translation>إيقاف رسائل ال&amp;معلومات</translation>
    </message>
    <message>
        <source>Disable &amp;error messages</source>
        <translation>إيقاف رسائل الأ&amp;خطاء</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;مساعدة</translation>
    </message>
    <message>
        <source>&amp;Quick start</source>
        <translation>بداية &amp;سريعة</translation>
    </message>
    <message>
        <source>&amp;Chess help</source>
        <translation>مساعدة ال&amp;شطرنج</translation>
    </message>
    <message>
        <source>&amp;Program help</source>
        <translation>مساعدة ال&amp;برنامج</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;عن Quorvane</translation>
    </message>
    <message>
        <source>Pieces:</source>
        <translation>القطع:</translation>
    </message>
    <message>
        <source>Pawns</source>
        <translation>البيادق</translation>
    </message>
    <message>
        <source>Hints</source>
        <translation>تلميحات</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>At board setup, all pieces must be on rows 1-2 resp. 7-8!</source>
        <translation>عند ترتيب الرقعة، يجب أن تقف كل القطع في الصفين 1 و2 أو في الصفين 7 و8!</translation>
    </message>
    <message>
        <source>At board setup, all white pieces must be on rows 1-2!</source>
        <translation>عند ترتيب الرقعة، يجب أن تقف كل القطع البيضاء في الصفين 1 و2!</translation>
    </message>
    <message>
        <source>At board setup, all black pieces must be on rows 7-8!</source>
        <translation>عند ترتيب الرقعة، يجب أن تقف كل القطع السوداء في الصفين 7 و8!</translation>
    </message>
    <message>
        <source>Setup done</source>
        <translation>اكتمل الترتيب</translation>
    </message>
    <message>
        <source>You have successfully set up the white pieces!</source>
        <translation>أحسنت! رتّبت القطع البيضاء ترتيبًا صحيحًا!</translation>
    </message>
    <message>
        <source>You have successfully set up the black pieces!</source>
        <translation>أحسنت! رتّبت القطع السوداء ترتيبًا صحيحًا!</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;.</source>
        <translation>تعذّر فتح الملف «%1».</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>تعذّر فتح الملف «%1»: %2.</translation>
    </message>
    <message>
        <source>An unexpected error ended the last action.</source>
        <translation>توقفت العملية الأخيرة بسبب خطأ غير متوقع.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>it is too large for a help text (%1 bytes; at most %2 bytes)</source>
        <translation>حجمه أكبر من أن يكون نص مساعدة (%1 بايت؛ والحد الأقصى %2 بايت)</translation>
    </message>
    <message>
        <source> Opening I</source>
        <translation> افتتاح 1</translation>
    </message>
    <message>
        <source> Opening II</source>
        <translation> افتتاح 2</translation>
    </message>
    <message>
        <source> Endgame I</source>
        <translation> نهاية اللعب 1</translation>
    </message>
    <message>
        <source> Endgame II</source>
        <translation> نهاية اللعب 2</translation>
    </message>
    <message>
        <source> Middle game I</source>
        <translation> وسط اللعب 1</translation>
    </message>
    <message>
        <source> Middle game II</source>
        <translation> وسط اللعب 2</translation>
    </message>
    <message>
        <source>Quorvane: Game position</source>
        <translation>Quorvane: وضعية من مباراة</translation>
    </message>
    <message>
        <source>Select sample game position:</source>
        <translation>اختر وضعية نموذجية من مباراة:</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختيار</translation>
    </message>
</context>
</TS>
